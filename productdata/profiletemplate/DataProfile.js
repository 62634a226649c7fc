"use strict";
// Editing rules of the profile, called by the program through the hooks that the annotations
// of DataProfile.xsd name. Rule results: 0 accepted (the function made the change), 1 refused
// (msg.value names the message of the string table), 2 confirmation wanted (the program asks
// with msg.value and style.value, then calls again with context 6 after a yes).
//
// What the program hands in:
// - XML nodes as wrappers: name, value (attributes), isAttribute; getAttribute(n) (null when
//   missing), hasAttribute(n), setAttribute(n, v) (booleans become "1"/"0"),
//   removeAttribute(n); parent(), childCount(), child(i), children(), index(), equals(o);
//   createElement(name) (profile namespace), clone(deep), appendChild(e),
//   insertBefore(e, ref), remove(); selectNodes(xpath), selectSingleNode(xpath) with the
//   prefix "dfns" for the profile namespace.
// - By-reference integers as objects {value: n}: assign to .value.

var ACCEPTED = 0, REFUSED = 1, CONFIRM = 2;
var YES = 6;
var MB_YESNO_QUESTION = 0x24;
var MB_YESNO_INFORMATION = 0x44;

var MSG_INVALID_VALUE = 261;
var MSG_CHANNEL_NAME_CHARS = 222;
var MSG_DUPLICATE_NAME = 298;
var MSG_SAME_FREQUENCY = 500;
var MSG_POWERUP_CHARS = 280;
var MSG_STATION_ID = 491;
var MSG_HANGTIME = 492;
var MSG_LOW_BATTERY = 506;
var MSG_FEATURE_TWICE = 281;
var MSG_PRESET_CHANNEL = 282;
var MSG_PASSWORD = 327;
var MSG_UNSUPPORTED_FREQUENCY = 269;
var MSG_INVALID_FREQUENCY = 284;
var MSG_BANDWIDTH = 285;
var MSG_POWER = 286;
var MSG_FREQUENCY_EXISTS = 287;
var MSG_FREQUENCY_TAKEN = 385;
var MSG_TABLE_LOW_POWER = 458;
var MSG_LOW_POWER_ONLY = 460;
var MSG_NARROWBAND_ONLY = 535;
var MSG_WIDEBAND_DEFAULT = 536;
var MSG_CHANNELS_USE_ROW = 394;
var MSG_COMPANDER = 467;
var MSG_LAST_CHANNEL = 338;
var MSG_PRESET_USES_CHANNEL = 401;

// Characters a channel name and the power-up text may hold (what the radio can show).
var DISPLAY_CHARS = /^[A-Z0-9bcdghlioru*{}?&%.+\/\\\-' ]*$/;

// The MURS frequencies on which only narrowband (12.5 kHz) operation is allowed; 25 kHz is
// allowed on the others.
var NARROWBAND_ONLY_FREQUENCIES = [151820000, 151880000, 151940000];

// Feature codes that may sit on several buttons at once (0: nothing assigned).
var REPEATABLE_FEATURES = [0];

// Allowed values of the settings edited through lists; callTone is bounded by the model.
var CHOICES = {
    timeoutTimer: [60, 120, 180],
    reverseBurst: [0, 1],
    vox_level: [0, 1, 2, 3],
    ivol_level: [0, 1, 2],
    microphoneGain: [0, 1, 2],
    accessoryMicrophoneGain: [0, 1, 2],
    batteryType: [0, 1],
    voice_language: [0, 1, 2, 7],
    backlight_timeout: [0, 5, 10],
    rep_id_mode: [0, 1, 2, 3],
    onbatt_alert: [0, 1, 2, 3, 4],
    scramble_code: [0, 1, 2, 3]
};

// What a stored profile may hold in `setting` where these rules allow less than the radio's
// field: attribute name to {values: [...]} or {low: n, high: n}. The program refuses to open
// a profile holding anything else, as the pages would refuse to set it.
function StoredValueRules() {
    var setting = {};
    for (var name in CHOICES) {
        if (name !== "scramble_code") {
            setting[name] = {values: CHOICES[name]};
        }
    }
    // highLimit: the bound is that attribute of the profile's limits.
    setting.callTone = {low: 0, highLimit: "max_call_tones"};
    // A profile keeps at least one channel (DeleteChannel) and at most the radio's (AddChannel).
    setting.numberChannels = {low: 1, highLimit: "maxChannels"};
    return {setting: setting};
}

// ---- helpers -------------------------------------------------------------------------------

function root(node) {
    var n = node;
    while (n.parent() !== null) {
        n = n.parent();
    }
    return n;
}
function part(node, name) {
    return root(node).selectSingleNode("dfns:" + name);
}
function limitOf(node) {
    return part(node, "limit");
}
function settingOf(node) {
    return part(node, "setting");
}
function channelsOf(node) {
    return part(node, "channels");
}
function frequenciesOf(node) {
    return part(node, "frequencies");
}
function number(node, attribute) {
    var text = node.getAttribute(attribute);
    return text === null ? 0 : parseInt(text, 10);
}
function flag(node, attribute) {
    var text = node.getAttribute(attribute);
    return text === "1" || text === "true";
}
// An integer value handed in, or NaN when it is none.
function integer(value) {
    if (typeof value === "boolean") {
        return value ? 1 : 0;
    }
    var text = String(value).trim();
    return /^[+-]?[0-9]+$/.test(text) ? parseInt(text, 10) : NaN;
}
function refuse(msg, id) {
    msg.value = id;
    return REFUSED;
}
function usedChannelCount(node) {
    return Math.min(number(settingOf(node), "numberChannels"), channelsOf(node).childCount());
}
function enabledChannelIndexes(node) {
    var list = [], channels = channelsOf(node);
    for (var i = 0; i < usedChannelCount(node); ++i) {
        if (!flag(channels.child(i), "disable_channel")) {
            list.push(i);
        }
    }
    return list;
}
function presets(node) {
    return settingOf(node).selectNodes("dfns:preset");
}
function lowestFreeName(channels, except) {
    for (var n = 1; ; ++n) {
        var candidate = "CHAN " + n, taken = false;
        for (var i = 0; i < channels.childCount(); ++i) {
            var c = channels.child(i);
            if ((except === undefined || !c.equals(except)) && c.getAttribute("name") === candidate) {
                taken = true;
                break;
            }
        }
        if (!taken) {
            return candidate;
        }
    }
}

// ---- plain values --------------------------------------------------------------------------

function SetFlag(element, attribute, value, msg, context, style) {
    var v = integer(value);
    if (v !== 0 && v !== 1) {
        return refuse(msg, MSG_INVALID_VALUE);
    }
    attribute.value = String(v);
    return ACCEPTED;
}

function SetChoice(element, attribute, value, msg, context, style) {
    var v = integer(value);
    var allowed = CHOICES[attribute.name];
    if (attribute.name === "callTone") {
        var max = number(limitOf(element), "max_call_tones");
        if (isNaN(v) || v < 0 || v > max) {
            return refuse(msg, MSG_INVALID_VALUE);
        }
    } else if (isNaN(v) || allowed === undefined || allowed.indexOf(v) < 0) {
        return refuse(msg, MSG_INVALID_VALUE);
    }
    attribute.value = String(v);
    return ACCEPTED;
}

function SetPassword(element, attribute, value, msg, context, style) {
    var text = String(value);
    if (!/^([0-9]{4})?$/.test(text)) {
        return refuse(msg, MSG_PASSWORD);
    }
    attribute.value = text;
    return ACCEPTED;
}

function SetPowerUpText(element, attribute, value, msg, context, style) {
    var text = String(value);
    if (text.length > 8 || !DISPLAY_CHARS.test(text)) {
        return refuse(msg, MSG_POWERUP_CHARS);
    }
    attribute.value = text;
    return ACCEPTED;
}

function SetStationId(element, attribute, value, msg, context, style) {
    var text = String(value);
    if (!/^[A-Za-z0-9]{0,9}$/.test(text)) {
        return refuse(msg, MSG_STATION_ID);
    }
    attribute.value = text;
    return ACCEPTED;
}

function SetRange(attribute, value, low, high, msg, id) {
    var v = integer(value);
    if (isNaN(v) || v < low || v > high) {
        return refuse(msg, id);
    }
    attribute.value = String(v);
    return ACCEPTED;
}
function SetHangtime(element, attribute, value, msg, context, style) {
    return SetRange(attribute, value, 0, 50, msg, MSG_HANGTIME);
}
function SetLowBattery(element, attribute, value, msg, context, style) {
    return SetRange(attribute, value, 0, 255, msg, MSG_LOW_BATTERY);
}
// Custom tones in tenths of a hertz, 67.0 to 255.0 Hz.
function SetCustomTone(element, attribute, value, msg, context, style) {
    return SetRange(attribute, value, 670, 2550, msg, MSG_INVALID_VALUE);
}
// Custom digital codes, octal 001 to 777.
function SetCustomDigitalCode(element, attribute, value, msg, context, style) {
    return SetRange(attribute, value, 1, 511, msg, MSG_INVALID_VALUE);
}

// ---- buttons -------------------------------------------------------------------------------

var BUTTONS = ["side1_but", "side2_but", "upper_right_but", "lower_left_but", "lower_right_but"];

function SetButton(element, attribute, value, msg, context, style) {
    var v = integer(value);
    if (isNaN(v) || v < 0 || v > 255) {
        return refuse(msg, MSG_FEATURE_TWICE);
    }
    if (REPEATABLE_FEATURES.indexOf(v) < 0) {
        for (var i = 0; i < BUTTONS.length; ++i) {
            if (BUTTONS[i] !== attribute.name && number(element, BUTTONS[i]) === v) {
                return refuse(msg, MSG_FEATURE_TWICE);
            }
        }
    }
    attribute.value = String(v);
    return ACCEPTED;
}

function SetPresetChannel(element, attribute, value, msg, context, style) {
    var v = integer(value);
    if (isNaN(v) || enabledChannelIndexes(element).indexOf(v) < 0) {
        return refuse(msg, MSG_PRESET_CHANNEL);
    }
    attribute.value = String(v);
    return ACCEPTED;
}

// ---- channels ------------------------------------------------------------------------------

function SetChannelName(element, attribute, value, msg, context, style) {
    var text = String(value);
    if (text.length === 0 || text.length > 8 || !DISPLAY_CHARS.test(text)) {
        return refuse(msg, MSG_CHANNEL_NAME_CHARS);
    }
    var channels = element.parent();
    for (var i = 0; i < channels.childCount(); ++i) {
        var other = channels.child(i);
        if (!other.equals(element) && other.getAttribute("name") === text) {
            return refuse(msg, MSG_DUPLICATE_NAME);
        }
    }
    attribute.value = text;
    return ACCEPTED;
}

// The bandwidth and power attributes that go with each frequency index of a channel.
var CHANNEL_SIDES = {
    rx_freq_ndx: {bandwidth: "rx_bw", power: "talkaround_power"},
    tx_freq_ndx: {bandwidth: "tx_bw", power: "repeater_power"}
};

// A row the channel page offers: one whose frequency lies in the allowed range.
function isListedRow(table, row) {
    var entry = table.child(row), limit = limitOf(table);
    if (row < 0 || entry === null) {
        return false;
    }
    var f = number(entry, "freq");
    return f >= number(limit, "start_freq") && f <= number(limit, "end_freq");
}
// Two rows a repeater can not use as its pair: the same row, or rows on the same frequency.
function sameFrequency(table, a, b) {
    if (a === b) {
        return true;
    }
    var first = table.child(a), second = table.child(b);
    return first !== null && second !== null && number(first, "freq") === number(second, "freq");
}
// The transmit row that the channel page moves to when the receive side takes the transmit
// row: the next listed row, wrapping, on another frequency; -1 when there is none.
function nextTransmitRow(table, row) {
    var n = table.childCount();
    for (var k = 1; k < n; ++k) {
        var candidate = (row + k) % n;
        if (isListedRow(table, candidate) && !sameFrequency(table, row, candidate)) {
            return candidate;
        }
    }
    return -1;
}
// A channel side takes over what its row fixes: a fixed bandwidth, a fixed power, and low
// power on a model without power control. The channel page writes these values itself before
// the index, so for it this changes nothing.
function followRow(channel, side, row) {
    var entry = frequenciesOf(channel).child(row);
    var b = number(entry, "bandwidth"), p = number(entry, "power_level");
    if (b === 0 || b === 1) {
        channel.setAttribute(side.bandwidth, b);
    }
    if (p === 0 || p === 1) {
        channel.setAttribute(side.power, p);
    }
    if (!flag(limitOf(channel), "power_cntrl_enabled")) {
        channel.setAttribute(side.power, 0);
    }
}

// Repeater operation needs two frequencies. The channel page writes the receive index first
// and then moves the transmit side to the next listed row; the rule does the same, so the
// channel is never left on one frequency. A transmit index on the receive frequency is refused.
function SetChannelFrequency(element, attribute, value, msg, context, style) {
    var v = integer(value), table = frequenciesOf(element);
    if (isNaN(v) || v < 0 || v >= table.childCount()) {
        return refuse(msg, MSG_INVALID_FREQUENCY);
    }
    if (!isListedRow(table, v)) {
        return refuse(msg, MSG_UNSUPPORTED_FREQUENCY);
    }
    var moveTransmitTo = -1;
    if (flag(element, "repeater")) {
        if (attribute.name === "tx_freq_ndx") {
            if (sameFrequency(table, v, number(element, "rx_freq_ndx"))) {
                return refuse(msg, MSG_SAME_FREQUENCY);
            }
        } else {
            var tx = number(element, "tx_freq_ndx");
            if (v === tx) {
                moveTransmitTo = nextTransmitRow(table, v);
                if (moveTransmitTo < 0) {
                    return refuse(msg, MSG_SAME_FREQUENCY);
                }
            } else if (sameFrequency(table, v, tx)) {
                return refuse(msg, MSG_SAME_FREQUENCY);
            }
        }
    }
    attribute.value = String(v);
    followRow(element, CHANNEL_SIDES[attribute.name], v);
    if (moveTransmitTo >= 0) {
        element.setAttribute("tx_freq_ndx", moveTransmitTo);
        followRow(element, CHANNEL_SIDES.tx_freq_ndx, moveTransmitTo);
    }
    return ACCEPTED;
}

// Switching repeater operation on while both sides share one row is accepted: the channel page
// moves the transmit side right after (and reads the indexes back to decide, so the rule must
// not move it). Refused when no other listed frequency exists, or when two rows on the same
// frequency would be paired, which the page would not correct.
function SetRepeater(element, attribute, value, msg, context, style) {
    var v = integer(value);
    if (v !== 0 && v !== 1) {
        return refuse(msg, MSG_INVALID_VALUE);
    }
    if (v === 1) {
        if (flag(limitOf(element), "disable_repeater_feature")) {
            return refuse(msg, MSG_INVALID_VALUE);
        }
        var table = frequenciesOf(element);
        var rx = number(element, "rx_freq_ndx"), tx = number(element, "tx_freq_ndx");
        if (rx === tx ? nextTransmitRow(table, rx) < 0 : sameFrequency(table, rx, tx)) {
            return refuse(msg, MSG_SAME_FREQUENCY);
        }
    }
    attribute.value = String(v);
    return ACCEPTED;
}

function SetChannelCode(element, attribute, value, msg, context, style) {
    var v = integer(value);
    if (isNaN(v) || v < 0 || v > number(limitOf(element), "maxCodes")) {
        return refuse(msg, MSG_INVALID_VALUE);
    }
    attribute.value = String(v);
    return ACCEPTED;
}

function SetChannelBandwidth(element, attribute, value, msg, context, style) {
    var v = integer(value);
    if (v !== 0 && v !== 1) {
        return refuse(msg, MSG_BANDWIDTH);
    }
    attribute.value = String(v);
    return ACCEPTED;
}

// Bandwidth and power depend on the channel's row too, but the channel page writes them before
// the new frequency index, so the row they belong to is checked with the index (followRow).
// A model without power control transmits low power only: high is converted and refused.
function SetChannelPower(element, attribute, value, msg, context, style) {
    var v = integer(value);
    if (v !== 0 && v !== 1) {
        return refuse(msg, MSG_POWER);
    }
    if (v === 1 && !flag(limitOf(element), "power_cntrl_enabled")) {
        attribute.value = "0";
        return refuse(msg, MSG_LOW_POWER_ONLY);
    }
    attribute.value = String(v);
    return ACCEPTED;
}

function SetDisableChannel(element, attribute, value, msg, context, style) {
    var v = integer(value);
    if (v !== 0 && v !== 1) {
        return refuse(msg, MSG_INVALID_VALUE);
    }
    var enabled = enabledChannelIndexes(element);
    if (v === 1 && enabled.length === 1 && enabled[0] === element.index()) {
        return refuse(msg, MSG_LAST_CHANNEL);
    }
    attribute.value = String(v);
    return ACCEPTED;
}

function SetScanListMember(element, attribute, value, msg, context, style) {
    var v = integer(value);
    if (v !== 0 && v !== 1) {
        return refuse(msg, MSG_INVALID_VALUE);
    }
    if (v === 1 && (flag(limitOf(element), "disable_scan_mode") || flag(element, "disable_channel"))) {
        return refuse(msg, MSG_INVALID_VALUE);
    }
    attribute.value = String(v);
    return ACCEPTED;
}

function CanAddChannel(channels) {
    return number(settingOf(channels), "numberChannels") < number(limitOf(channels), "maxChannels");
}

// A new channel takes the next unused record (or a new element) with the first frequency of
// the allowed range, that frequency's default bandwidth and power, and the lowest free name.
function AddChannel(channels) {
    if (!CanAddChannel(channels)) {
        return null;
    }
    var setting = settingOf(channels), limit = limitOf(channels);
    var used = number(setting, "numberChannels");
    var channel;
    if (used < channels.childCount()) {
        channel = channels.child(used);
    } else {
        channel = channels.createElement("channel");
        channels.appendChild(channel);
    }
    var table = frequenciesOf(channels), row = 0;
    for (var j = 0; j < table.childCount(); ++j) {
        var f = number(table.child(j), "freq");
        if (f >= number(limit, "start_freq") && f <= number(limit, "end_freq")) {
            row = j;
            break;
        }
    }
    var entry = table.child(row);
    var bw = entry === null ? 0 : (number(entry, "bandwidth") & 1);
    var power = entry === null ? 0 : (number(entry, "power_level") & 1);
    var values = [["rx_freq_ndx", row], ["rx_code", 0], ["tx_freq_ndx", row], ["tx_code", 0],
                  ["rx_bw", bw], ["tx_bw", bw], ["talkaround_power", power],
                  ["repeater_power", power], ["repeater", 0], ["autoScan", 0],
                  ["scramble_code", 0], ["name", lowestFreeName(channels, channel)],
                  ["disable_channel", 0], ["talkaround_scan", 0], ["in_scanlist", 0]];
    for (var k = 0; k < values.length; ++k) {
        channel.setAttribute(values[k][0], values[k][1]);
    }
    setting.setAttribute("numberChannels", used + 1);
    return channel;
}

// Asked on the channel the tree has selected: one channel always stays. (The tree itself keeps
// the last enabled channel.)
function CanDeleteChannel(channel) {
    var used = usedChannelCount(channel), i = channel.index();
    return used > 1 && i >= 0 && i < used;
}

// Deleting a channel: the records after it move up, an unused record keeps the element count,
// numberChannels goes down and the presets keep pointing at the same channels; a preset on the
// deleted channel moves to an enabled one after the user agreed.
function DeleteChannel(channel, index, msg, context, style) {
    var channels = channel.parent(), setting = settingOf(channel);
    var used = usedChannelCount(channel);
    var enabled = enabledChannelIndexes(channel);
    if (index < 0 || index >= used || used <= 1 ||
        (enabled.length === 1 && enabled[0] === index)) {
        return refuse(msg, MSG_LAST_CHANNEL);
    }
    var list = presets(channel), usedByPreset = false;
    for (var p = 0; p < list.length; ++p) {
        if (number(list[p], "channel") === index) {
            usedByPreset = true;
        }
    }
    if (usedByPreset && context !== YES) {
        msg.value = MSG_PRESET_USES_CHANNEL;
        style.value = MB_YESNO_QUESTION;
        return CONFIRM;
    }
    var hadAll = channels.childCount() >= number(limitOf(channel), "maxChannels");
    channel.remove();
    if (hadAll) {
        var spare = channels.child(channels.childCount() - 1).clone(false);
        spare.setAttribute("name", "");
        channels.appendChild(spare);
        spare.setAttribute("name", lowestFreeName(channels, spare));
        spare.setAttribute("in_scanlist", 0);
    }
    setting.setAttribute("numberChannels", used - 1);
    enabled = enabledChannelIndexes(setting);
    for (var k = 0; k < list.length; ++k) {
        var c = number(list[k], "channel");
        if (c === index) {
            c = enabled.length === 0 ? 0 : enabled[Math.min(k, enabled.length - 1)];
        } else if (c > index) {
            c = c - 1;
        }
        list[k].setAttribute("channel", c);
    }
    return ACCEPTED;
}

// ---- frequency table -----------------------------------------------------------------------

function channelsUsingRow(node, row) {
    var list = [], channels = channelsOf(node);
    for (var i = 0; i < usedChannelCount(node); ++i) {
        var c = channels.child(i);
        if (number(c, "rx_freq_ndx") === row || number(c, "tx_freq_ndx") === row) {
            list.push(c);
        }
    }
    return list;
}

// The rules every row keeps, in the order they are reported.
function checkRow(table, freq, bandwidth, power, compander, msg) {
    var limit = limitOf(table);
    if (isNaN(freq) || freq <= 0) {
        return refuse(msg, MSG_INVALID_FREQUENCY);
    }
    if (freq < number(limit, "start_freq") || freq > number(limit, "end_freq")) {
        return refuse(msg, MSG_UNSUPPORTED_FREQUENCY);
    }
    if (isNaN(bandwidth) || bandwidth < 0 || bandwidth > 3) {
        return refuse(msg, MSG_BANDWIDTH);
    }
    if (isNaN(power) || power < 0 || power > 3) {
        return refuse(msg, MSG_POWER);
    }
    // A 25 kHz-only entry runs without compander.
    if ((compander !== 2 && compander !== 3) || (bandwidth === 1 && compander === 2)) {
        return refuse(msg, MSG_COMPANDER);
    }
    // Narrowbanding: 25 kHz, fixed or selectable, only where wideband operation is allowed.
    if (bandwidth !== 0 && NARROWBAND_ONLY_FREQUENCIES.indexOf(freq) >= 0) {
        return refuse(msg, MSG_NARROWBAND_ONLY);
    }
    return ACCEPTED;
}

// Power levels 1 (high only) and 3 (selectable, high by default).
function highByDefault(power) {
    return power === 1 || power === 3;
}

function confirm(msg, style, id, boxStyle) {
    msg.value = id;
    style.value = boxStyle;
    return CONFIRM;
}

// Channels on a row take what it fixes (bandwidth, power, low power without power control).
function applyRowToChannels(table, row) {
    var users = channelsUsingRow(table, row);
    for (var k = 0; k < users.length; ++k) {
        for (var name in CHANNEL_SIDES) {
            if (number(users[k], name) === row) {
                followRow(users[k], CHANNEL_SIDES[name], row);
            }
        }
    }
}

// One question at most is asked; a yes (context 6) agrees to everything the change brings:
// the conversion to low power, a 25 kHz default, and the changes of the channels on the row.
function SetFrequencyAttributes(table, index, freq, bandwidth, power, compander, msg, style, context) {
    var row = integer(index);
    var entry = isNaN(row) ? null : table.child(row);
    if (entry === null) {
        return refuse(msg, MSG_INVALID_VALUE);
    }
    var f = integer(freq), b = integer(bandwidth), p = integer(power), c = integer(compander);
    var check = checkRow(table, f, b, p, c, msg);
    if (check !== ACCEPTED) {
        return check;
    }
    // Rows may repeat a frequency with other settings (repeater rows without compander); a
    // changed frequency must not take one that another row has.
    if (number(entry, "freq") !== f) {
        for (var j = 0; j < table.childCount(); ++j) {
            if (j !== row && number(table.child(j), "freq") === f) {
                return refuse(msg, MSG_FREQUENCY_TAKEN);
            }
        }
    }
    // Without power control the radio transmits low power only: a row with high power (fixed or
    // by default) is converted to low power only, and with it every other such row.
    var convert = [];
    if (highByDefault(p) && !flag(limitOf(table), "power_cntrl_enabled")) {
        for (var r = 0; r < table.childCount(); ++r) {
            if (r === row || highByDefault(number(table.child(r), "power_level"))) {
                convert.push(r);
            }
        }
        p = 0;
    }
    var stored = number(entry, "bandwidth");
    var widerDefault = (b === 1 || b === 3) && stored !== 1 && stored !== 3;
    var changed = number(entry, "freq") !== f || stored !== b ||
                  number(entry, "power_level") !== p || number(entry, "compander_lle_mode") !== c;
    if (context !== YES) {
        if (convert.length > 0) {
            return confirm(msg, style, convert.length > 1 ? MSG_TABLE_LOW_POWER : MSG_LOW_POWER_ONLY,
                           MB_YESNO_INFORMATION);
        }
        if (widerDefault) {
            return confirm(msg, style, MSG_WIDEBAND_DEFAULT, MB_YESNO_QUESTION);
        }
        if (changed && channelsUsingRow(table, row).length > 0) {
            return confirm(msg, style, MSG_CHANNELS_USE_ROW, MB_YESNO_QUESTION);
        }
    }
    entry.setAttribute("freq", f);
    entry.setAttribute("bandwidth", b);
    entry.setAttribute("power_level", p);
    entry.setAttribute("compander_lle_mode", c);
    for (var k = 0; k < convert.length; ++k) {
        table.child(convert[k]).setAttribute("power_level", 0);
        applyRowToChannels(table, convert[k]);
    }
    applyRowToChannels(table, row);
    return ACCEPTED;
}

function AddFrequency(table, freq, bandwidth, power, compander, msg, style) {
    if (table.childCount() >= number(limitOf(table), "max_valid_freqs")) {
        return refuse(msg, MSG_INVALID_VALUE);
    }
    var f = integer(freq), b = integer(bandwidth), p = integer(power), c = integer(compander);
    var check = checkRow(table, f, b, p, c, msg);
    if (check !== ACCEPTED) {
        return check;
    }
    for (var j = 0; j < table.childCount(); ++j) {
        if (number(table.child(j), "freq") === f) {
            return refuse(msg, MSG_FREQUENCY_EXISTS);
        }
    }
    // No question can be asked here: without power control the row is low power only.
    if (highByDefault(p) && !flag(limitOf(table), "power_cntrl_enabled")) {
        p = 0;
    }
    var entry = table.createElement("frequency");
    entry.setAttribute("freq", f);
    entry.setAttribute("bandwidth", b);
    entry.setAttribute("power_level", p);
    entry.setAttribute("compander_lle_mode", c);
    table.appendChild(entry);
    return ACCEPTED;
}

// With one argument: may any row be deleted; with a row index: may that row.
function CanDeleteFrequency(table, index) {
    if (table.childCount() <= 1) {
        return false;
    }
    if (index === undefined) {
        return true;
    }
    var row = integer(index);
    return !isNaN(row) && row >= 0 && row < table.childCount() &&
           channelsUsingRow(table, row).length === 0;
}

// Rows after a deleted one move up; channels keep pointing at the same frequencies.
function DeleteFrequency(entry, index, msg, context, style) {
    var table = entry.parent();
    if (!CanDeleteFrequency(table, index)) {
        return refuse(msg, MSG_INVALID_VALUE);
    }
    entry.remove();
    var channels = channelsOf(table);
    for (var i = 0; i < channels.childCount(); ++i) {
        var c = channels.child(i);
        var names = ["rx_freq_ndx", "tx_freq_ndx"];
        for (var s = 0; s < names.length; ++s) {
            var v = number(c, names[s]);
            if (v > index) {
                c.setAttribute(names[s], v - 1);
            }
        }
    }
    return ACCEPTED;
}
