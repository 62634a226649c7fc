// Every rule hook the navigation tree, the pages and the document call, made through the item
// that calls it, on the product's templates. A hook declared on another element than the one
// the caller asks falls back to the default (refuse, or a plain set), so each row also checks
// that the calling item's declaration names the hook.
#include <gtest/gtest.h>

#include <sstream>

#include "support/ModelFixture.h"

namespace {

// Writes the attribute on the libxml2 node, creating it if absent, without calling its SetVal
// hook. States that a rule would refuse can be made this way.
void Put(const CDataItem& item, const char* attribute, const std::string& text) {
    xmlSetNsProp(item.Node(), nullptr, reinterpret_cast<const xmlChar*>(attribute),
                 reinterpret_cast<const xmlChar*>(text.c_str()));
}

// The flag is inverted: "0" leaves a channel enabled and "1" disables it. With keep 0, channels 1
// to 4 end up disabled. Only indices 0 to 4 are touched, and all five must exist.
void DisableAllBut(const CDataItem& root, int keep) {
    CDataItem channels = root.Child("channels");
    for (int i = 0; i < 5; ++i) {
        Put(channels.Child(i), "disable_channel", i == keep ? "0" : "1");
    }
}

// States made before a call, bypassing the rules.
void Prepare(const std::string& state, const CDataItem& root) {
    // A state that matches no branch, such as the default empty one, changes nothing here and goes
    // on to the repeater settings below.
    CDataItem setting = root.Child("setting");
    if (state == "one enabled") {
        DisableAllBut(root, 0);
    } else if (state == "one channel") {
        // Only the count is lowered; the other channel elements stay in the tree.
        Put(setting, "numberChannels", "1");
    } else if (state == "full") {
        // The capacity is read from the profile's own limit element, so the state fits whichever
        // model the row names.
        Put(setting, "numberChannels",
            root.Child("limit").GetAttributeValue("maxChannels").toString().toStdString());
    } else if (state == "repeater 0/1") {
        // Puts the transmit side on row 1 of a repeater channel. The row that uses this state then
        // asks for transmit row 0 and expects refusal 500.
        Put(root.Child("channels").Child(0), "repeater", "1");
        Put(root.Child("channels").Child(0), "tx_freq_ndx", "1");
    } else if (state == "room for a row") {
        Put(root.Child("limit"), "max_valid_freqs", "6");
    }
    // The repeater settings arrive by migration; they are there so that their hooks run.
    for (const char* name : {"stationID", "rep_id_mode", "rep_hangtime", "low_battery_tx",
                             "onbatt_alert", "courtesy_over"}) {
        // Adds only what is missing, so a value that the template already has is kept. The
        // attribute must exist because DeclaredOn takes the attribute's own node as the place
        // where a SetVal hook is declared, and would otherwise return null.
        if (xmlHasNsProp(setting.Node(), reinterpret_cast<const xmlChar*>(name), nullptr) ==
            nullptr) {
            Put(setting, name, "0");
        }
    }
}

// Turns a result code and its message into the text that the table compares, so that 1 with 338
// becomes "refused 338". An acceptance leaves the message out, so whatever a rule stored there
// does not matter. Codes other than 0, 1 and 2 stay visible as "result n".
std::string Outcome(int result, int message) {
    switch (result) {
        case 0:
            return "accepted";
        case 1:
            return "refused " + std::to_string(message);
        case 2:
            return "confirm " + std::to_string(message);
        default:
            return "result " + std::to_string(result);
    }
}

std::string YesNo(bool value) {
    return value ? "yes" : "no";
}

// One row of the table: who calls, which hook on which item, with what, and the answer expected as
// text.
struct HookCall {
    // Used only to label a failure; nothing is looked up by it.
    const char* caller;
    // "[MODEL:] ITEM HOOK [TARGET]": the item as "channels", "channels/2", "setting/1" (preset
    // 2), "limit" or "frequencies"; the hook "SetVal" (target: the attribute), "CanAddChild",
    // "OnAddNew", "OnDelete" (target: the child index), "CanDeleteChild",
    // "CanDeleteFrequency" (the hook "CanDeleteChild" with a row), "SetFreqAttr" or
    // "OnAddNewFrequency". Without a model, the repeater model.
    const char* call;
    // The value set, or the arguments of the frequency operations in their order.
    QVariantList arguments;
    // 0 for a first call, 6 for the call repeated after a yes. A row with 6 has the same call made
    // with 0 first, which must end in a question.
    int context;
    const char* expected;
    // A name that Prepare knows. Rows that need only the template leave it out.
    const char* state = "";
};

// Splits the call text at white space. "WTR20822: channels/4 CanDeleteChild" gives the model
// WTR20822, the item channels/4 and the hook CanDeleteChild, with target left empty.
struct ParsedCall {
    std::string model = "WVD51970", item, hook, target;

    explicit ParsedCall(const std::string& text) {
        std::istringstream in(text);
        std::string first;
        in >> first;
        // The trailing colon is what tells a model from an item. The text must hold at least one
        // word, as back() on an empty string is undefined.
        if (first.back() == ':') {
            model = first.substr(0, first.size() - 1);
            in >> first;
        }
        item = first;
        in >> hook >> target;
    }
};

// Takes one index at most: "setting/1" is child 1 of the setting element, counted from zero, while
// "channels" is the list itself. What follows the slash must be a number, or stoi throws.
CDataItem ItemAt(const CDataItem& root, const std::string& path) {
    auto slash = path.find('/');
    CDataItem item = root.Child(path.substr(0, slash));
    return slash == std::string::npos ? item : item.Child(std::stoi(path.substr(slash + 1)));
}

// The node whose declaration must name the hook for the call to reach the rule script.
xmlNodePtr DeclaredOn(const CDataItem& item, const ParsedCall& call) {
    if (call.hook == "SetVal") {
        // A SetVal hook belongs to the attribute, not to its element. libxml2 gives attributes and
        // nodes the same leading fields, which is why the attribute can be passed on as a node.
        return reinterpret_cast<xmlNodePtr>(xmlHasNsProp(
            item.Node(), reinterpret_cast<const xmlChar*>(call.target.c_str()), nullptr));
    }
    // The parent is asked to remove the child, but the hook is declared on the child that is to
    // go.
    if (call.hook == "OnDelete") {
        return item.Child(std::stoi(call.target)).Node();
    }
    return item.Node();
}

// Makes the one call that the hook's name stands for and returns its outcome as text. Missing
// arguments do not fail here: QVariantList::value gives an invalid QVariant for an index past the
// end.
std::string CallHook(CDataItem& item, const ParsedCall& call, const QVariantList& a, int context) {
    const std::string& hook = call.hook;
    // Starts at -1, so a refusal that sets no message shows up as "refused -1" and cannot match a
    // row that names a message.
    int message = -1, style = -1;
    if (hook == "SetVal") {
        int result = item.SetAttributeValue(call.target, a.value(0), message, context, style);
        return Outcome(result, message);
    }
    if (hook == "CanAddChild") {
        return YesNo(item.CanAddChild());
    }
    if (hook == "OnAddNew") {
        // AddNewChild has no result that is looked at; whether the handle was filled decides
        // between "added" and "none".
        CDataItem added;
        item.AddNewChild(added);
        return added.IsNull() ? "none" : "added";
    }
    if (hook == "OnDelete") {
        int result = item.RemoveChildByIndex(std::stoi(call.target), message, context, style);
        return Outcome(result, message);
    }
    if (hook == "CanDeleteChild") {
        return YesNo(item.CanDeleteChild());
    }
    if (hook == "CanDeleteFrequency") {
        return YesNo(item.CanDeleteFrequency(a.value(0).toUInt()));
    }
    if (hook == "SetFreqAttr") {
        // Here style comes before context, while SetAttributeValue and RemoveChildByIndex take
        // context before style. All three are plain ints, so swapped arguments would still
        // compile.
        int result = item.SetFreqAttributeValue(a.value(0), a.value(1), a.value(2), a.value(3),
                                                a.value(4), message, style, context);
        return Outcome(result, message);
    }
    if (hook == "OnAddNewFrequency") {
        // AddFrequency answers only true or false, so the text is built here and not by Outcome. A
        // question cannot be told from a refusal.
        bool added = item.AddFrequency(a.value(0).toUInt(), a.value(1).toUInt(),
                                       a.value(2).toUInt(), a.value(3).toUInt(), message, style);
        return added ? "accepted" : "refused " + std::to_string(message);
    }
    // Matches no expected text, so a misspelt hook in the table fails its row.
    return "unknown hook " + hook;
}

}  // namespace

TEST(HookCalls, EachCallerReachesItsRuleThroughTheItemItAsks) {
    const uint32_t f0 = 151820000u, f3 = 154570000u, f4 = 154600000u;
    // Each row reads: caller, call, arguments, context, expected outcome and, if needed, the
    // state. For instance, "channels OnDelete 1" with context 0 expects "confirm 401", and the row
    // after it repeats the call with context 6 and expects "accepted". Similar calls with
    // different answers differ in model or state: room for a channel is "yes" on the plain
    // WTR20822 template and "no" once the state is "full".
    const HookCall calls[] = {
        // Navigation tree: enablement, add, delete (asked, then confirmed), rename.
        {"tree: add allowed on Channels", "channels CanAddChild", {}, 0, "yes"},
        {"tree: add a channel", "channels OnAddNew", {}, 0, "added"},
        {"tree: delete allowed on a channel", "channels/2 CanDeleteChild", {}, 0, "yes"},
        {"tree: delete allowed, one enabled",
         "channels/3 CanDeleteChild",
         {},
         0,
         "yes",
         "one enabled"},
        {"tree: the only channel stays", "channels/0 CanDeleteChild", {}, 0, "no", "one channel"},
        {"tree: delete allowed on 2 W", "WTR20822: channels/4 CanDeleteChild", {}, 0, "yes"},
        {"tree: delete a channel", "channels OnDelete 2", {}, 0, "accepted"},
        {"tree: delete preset 2's channel", "channels OnDelete 1", {}, 0, "confirm 401"},
        {"tree: ... after a yes", "channels OnDelete 1", {}, 6, "accepted"},
        {"tree: delete the last enabled",
         "channels OnDelete 0",
         {},
         0,
         "refused 338",
         "one enabled"},
        {"tree: rename", "channels/0 SetVal name", {QString("BASE")}, 0, "accepted"},
        {"tree: rename to a taken name",
         "channels/0 SetVal name",
         {QString("CHAN 2")},
         0,
         "refused 298"},
        {"tree: rename, bad characters",
         "channels/0 SetVal name",
         {QString("base")},
         0,
         "refused 222"},
        // Channels overview: the Add button.
        {"overview: room left", "WTR20822: channels CanAddChild", {}, 0, "yes"},
        {"overview: at the capacity", "WTR20822: channels CanAddChild", {}, 0, "no", "full"},
        // Channel page.
        {"channel: rx frequency", "channels/0 SetVal rx_freq_ndx", {3}, 0, "accepted"},
        {"channel: tx frequency", "channels/0 SetVal tx_freq_ndx", {4}, 0, "accepted"},
        {"channel: rx bandwidth", "channels/3 SetVal rx_bw", {0}, 0, "accepted"},
        {"channel: tx bandwidth", "channels/3 SetVal tx_bw", {0}, 0, "accepted"},
        {"channel: talkaround power", "channels/0 SetVal talkaround_power", {0}, 0, "accepted"},
        {"channel: repeater power", "channels/0 SetVal repeater_power", {0}, 0, "accepted"},
        {"channel: high power on 2 W",
         "WTR20822: channels/0 SetVal talkaround_power",
         {1},
         0,
         "refused 460"},
        {"channel: rx code", "channels/0 SetVal rx_code", {213}, 0, "accepted"},
        {"channel: tx code", "channels/0 SetVal tx_code", {124}, 0, "accepted"},
        {"channel: scramble", "channels/0 SetVal scramble_code", {2}, 0, "accepted"},
        {"channel: repeater on", "channels/0 SetVal repeater", {1}, 0, "accepted"},
        {"channel: repeater, no feature",
         "WTR41622: channels/0 SetVal repeater",
         {1},
         0,
         "refused 261"},
        {"channel: tx on the rx row",
         "channels/0 SetVal tx_freq_ndx",
         {0},
         0,
         "refused 500",
         "repeater 0/1"},
        {"channel: auto scan", "channels/0 SetVal autoScan", {1}, 0, "accepted"},
        {"channel: talkaround scan", "channels/0 SetVal talkaround_scan", {1}, 0, "accepted"},
        {"channel: disable", "channels/4 SetVal disable_channel", {1}, 0, "accepted"},
        {"channel: disable the only enabled",
         "channels/0 SetVal disable_channel",
         {1},
         0,
         "refused 338",
         "one enabled"},
        {"channel: a preset moves", "setting/1 SetVal channel", {2}, 0, "accepted"},
        // Frequency page: Save, asked, then confirmed; add and delete are not offered.
        {"frequency: a row channels use",
         "frequencies SetFreqAttr",
         {0, f0, 0, 3, 3},
         0,
         "confirm 394"},
        {"frequency: ... after a yes", "frequencies SetFreqAttr", {0, f0, 0, 3, 3}, 6, "accepted"},
        {"frequency: an unused row", "frequencies SetFreqAttr", {7, f3, 0, 3, 2}, 0, "accepted"},
        {"frequency: delete a row", "frequencies CanDeleteFrequency", {7}, 0, "yes"},
        {"frequency: add a row",
         "WVD51922: frequencies OnAddNewFrequency",
         {f4, 3, 3, 2},
         0,
         "refused 287",
         "room for a row"},
        // Buttons page.
        {"buttons: side 1", "setting SetVal side1_but", {0}, 0, "accepted"},
        {"buttons: side 1's feature", "setting SetVal side2_but", {7}, 0, "refused 281"},
        {"buttons: upper right", "setting SetVal upper_right_but", {12}, 0, "accepted"},
        {"buttons: lower left", "setting SetVal lower_left_but", {0}, 0, "accepted"},
        {"buttons: lower right", "setting SetVal lower_right_but", {0}, 0, "accepted"},
        {"buttons: call tone", "setting SetVal callTone", {2}, 0, "accepted"},
        {"buttons: keypad lock", "setting SetVal keypadLock", {1}, 0, "accepted"},
        {"buttons: scramble", "setting SetVal disableSelectableScramble", {1}, 0, "accepted"},
        // Scan list page.
        {"scan: remove", "channels/1 SetVal in_scanlist", {0}, 0, "accepted"},
        {"scan: a disabled channel",
         "channels/3 SetVal in_scanlist",
         {1},
         0,
         "refused 261",
         "one enabled"},
        // General settings page.
        {"general: password", "setting SetVal password", {QString("1234")}, 0, "accepted"},
        {"general: power-up text",
         "setting SetVal powerupString",
         {QString("HELLO")},
         0,
         "accepted"},
        {"general: station id", "setting SetVal stationID", {QString("WQX123")}, 0, "accepted"},
        {"general: id mode", "setting SetVal rep_id_mode", {3}, 0, "accepted"},
        {"general: hangtime", "setting SetVal rep_hangtime", {50}, 0, "accepted"},
        {"general: low battery", "setting SetVal low_battery_tx", {255}, 0, "accepted"},
        {"general: battery alert", "setting SetVal onbatt_alert", {4}, 0, "accepted"},
        {"general: courtesy beep", "setting SetVal courtesy_over", {1}, 0, "accepted"},
        {"general: LEDs", "setting SetVal disableLED", {1}, 0, "accepted"},
        {"general: factory default",
         "setting SetVal disableRestoreFactoryDefault",
         {1},
         0,
         "accepted"},
        {"general: programming mode", "limit SetVal programming_mode_enabled", {1}, 0, "accepted"},
        {"general: battery save", "setting SetVal disableBatterySave", {1}, 0, "accepted"},
        {"general: back light off", "setting SetVal backlight_enabled", {0}, 0, "accepted"},
        {"general: back light 10 s", "setting SetVal backlight_timeout", {10}, 0, "accepted"},
        {"general: timeout timer", "setting SetVal timeoutTimer", {120}, 0, "accepted"},
        {"general: reverse burst", "setting SetVal reverseBurst", {1}, 0, "accepted"},
        {"general: battery type", "setting SetVal batteryType", {1}, 0, "accepted"},
        // Audio settings page.
        {"audio: microphone gain", "setting SetVal microphoneGain", {2}, 0, "accepted"},
        {"audio: accessory gain", "setting SetVal accessoryMicrophoneGain", {0}, 0, "accepted"},
        {"audio: VOX off", "setting SetVal vox_level", {3}, 0, "accepted"},
        {"audio: iVOX", "setting SetVal ivol_level", {2}, 0, "accepted"},
        {"audio: announcements off", "setting SetVal voice_language", {7}, 0, "accepted"},
        {"audio: roger beep", "setting SetVal rogerBeepTone", {1}, 0, "accepted"},
        {"audio: keypad beep", "setting SetVal keypadBeep", {0}, 0, "accepted"},
        // Custom tone pages.
        {"custom TSQ: 88.5 Hz", "setting SetVal TSQcode124", {885}, 0, "accepted"},
        {"custom TSQ: below 67.0 Hz", "setting SetVal TSQcode129", {669}, 0, "refused 261"},
        {"custom CSQ: 777 octal", "WVD51922: setting SetVal TSQcode214", {511}, 0, "accepted"},
    };
    for (const HookCall& row : calls) {
        SCOPED_TRACE(std::string(row.caller) + " (" + row.call + ")");
        const ParsedCall call(row.call);
        CRecordingSink sink;
        // Every row loads its template into a model of its own, so changes made by one row do not
        // reach the next and the order of rows is free.
        CRadioDataModel model(MakeEnvironment(ProductDataDir(), sink));
        ASSERT_TRUE(model.LoadProfile(TemplatePath(call.model), true));
        CDataItem root = model.RootItem();
        Prepare(row.state, root);
        CDataItem item = ItemAt(root, call.item);
        ASSERT_FALSE(item.IsNull());
        // CanDeleteFrequency is this table's own word for asking about a row. The name to look for
        // in the declaration is CanDeleteChild.
        const std::string hook = call.hook == "CanDeleteFrequency" ? "CanDeleteChild" : call.hook;
        std::string function;
        EXPECT_TRUE(item.GetScriptHandler(DeclaredOn(item, call), hook, function))
            << call.item << " names no " << hook << " hook";
        // Makes the unconfirmed call first, on the same model. Searching backwards from position 0
        // finds "confirm" only at the start of the text, so the result 0 means that the rule
        // asked. The confirmed call then has to work on what the question left behind.
        if (row.context == 6) {
            EXPECT_EQ(CallHook(item, call, row.arguments, 0).rfind("confirm", 0), 0u)
                << "a confirmed call follows a question";
        }
        EXPECT_EQ(CallHook(item, call, row.arguments, row.context), row.expected);
        EXPECT_TRUE(sink.messages.empty()) << "no script error";
    }
}

// The tree asks each channel item, and the schema puts the hooks there on every template; the
// channel list itself is never asked whether a child may go.
TEST(HookCalls, EveryTemplateLetsTheTreeDeleteAnyButTheLastChannel) {
    for (const char* name : {"WTR20822", "WTR41622", "WVD51922", "WVD51970", "WVR51622"}) {
        SCOPED_TRACE(name);
        CRecordingSink sink;
        CRadioDataModel model(MakeEnvironment(ProductDataDir(), sink));
        ASSERT_TRUE(model.LoadProfile(TemplatePath(name), true));
        CDataItem channels = model.RootItem().Child("channels");
        CDataItem setting = model.RootItem().Child("setting");
        // The channels in use are counted by numberChannels, not by the child elements, which may
        // be more.
        int used = setting.GetAttributeValue("numberChannels").toInt();
        for (int i = 0; i < used; ++i) {
            EXPECT_TRUE(channels.Child(i).CanDeleteChild()) << "channel " << i;
        }
        int message = 0, style = 0;
        // The count is read again on each round because the removal is expected to lower it; the
        // loop ends only through that. Channels go from the end, so with five in use index 4 goes
        // first.
        while (setting.GetAttributeValue("numberChannels").toInt() > 1) {
            CDataItem last =
                channels.Child(setting.GetAttributeValue("numberChannels").toInt() - 1);
            ASSERT_TRUE(last.CanDeleteChild());
            int result = channels.RemoveChildByIndex(
                setting.GetAttributeValue("numberChannels").toInt() - 1, message, 0, style);
            // 2 is a question, for example when a preset still uses the channel. The same removal
            // is then repeated as confirmed.
            if (result == 2) {
                result = channels.RemoveChildByIndex(
                    setting.GetAttributeValue("numberChannels").toInt() - 1, message, 6, style);
            }
            // Must be an ASSERT: after a refusal the count would stay the same and the loop would
            // never end.
            ASSERT_EQ(result, 0);
        }
        EXPECT_FALSE(channels.Child(0).CanDeleteChild()) << "one channel stays";
        // Context 6 is passed at once to show that even a confirmed removal cannot take the last
        // channel: the result is 1 with message 338, not another question.
        EXPECT_EQ(channels.RemoveChildByIndex(0, message, 6, style), 1);
        EXPECT_EQ(message, 338);
        EXPECT_TRUE(model.LoadProfile(model.ProfileText(), false)) << "still valid";
    }
}

namespace {

// What the channel page writes when a frequency row is chosen on one side: the row's default
// bandwidth and power where they differ from the stored ones, then the index.
int ApplyFrequency(CDataItem& channel, const CDataItem& table, bool receive, int row) {
    // The bandwidth and power of the table row are the defaults to be copied to the chosen side of
    // the channel.
    CDataItem entry = table.Child(row);
    int b = entry.GetAttributeValue("bandwidth").toInt();
    int p = entry.GetAttributeValue("power_level").toInt();
    const char* bandwidth = receive ? "rx_bw" : "tx_bw";
    // The power attributes do not follow the rx and tx naming: the receive side writes
    // talkaround_power and the transmit side repeater_power.
    const char* power = receive ? "talkaround_power" : "repeater_power";
    const char* index = receive ? "rx_freq_ndx" : "tx_freq_ndx";
    int message = 0, style = 0, refused = 0;
    // The order of this list is the order of writing, which is what the test is about. Only the
    // lowest bit of each default is used, so a row with bandwidth 3 and power 2 writes 1 and 0.
    for (auto [name, value] :
         {std::pair{bandwidth, b & 1}, std::pair{power, p & 1}, std::pair{index, row}}) {
        if (channel.GetAttributeValue(name).toInt() != value) {
            // Collects the results of all three writes, so 0 means that each was accepted or not
            // needed. A question counts as well as a refusal, and later writes go on after a
            // failed one.
            refused |= channel.SetAttributeValue(name, value, message, 0, style);
        }
    }
    return refused;
}

}  // namespace

// The channel page writes bandwidth and power before the frequency index, and on a repeater
// channel the receive index before it moves the transmit side: no rule may refuse that order.
TEST(HookCalls, TheChannelPageWriteOrderIsAcceptedOnEveryTemplate) {
    for (const char* name : {"WTR20822", "WTR41622", "WVD51922", "WVD51970", "WVR51622"}) {
        SCOPED_TRACE(name);
        CRecordingSink sink;
        CRadioDataModel model(MakeEnvironment(ProductDataDir(), sink));
        ASSERT_TRUE(model.LoadProfile(TemplatePath(name), true));
        CDataItem root = model.RootItem();
        CDataItem table = root.Child("frequencies");
        CDataItem channel = root.Child("channels").Child(0);
        // With the repeater feature disabled, both sides of the channel are moved together;
        // otherwise each side has its own row.
        const bool singleColumn =
            root.Child("limit").GetAttributeValue("disable_repeater_feature").toBool();
        const int rows = table.GetChildCount();
        int message = 0, style = 0;
        if (!singleColumn) {
            ASSERT_EQ(channel.SetAttributeValue("repeater", 1, message, 0, style), 0);
            // Transmit goes to the row after receive, so that the two differ from the start. The
            // remainder wraps the last row round to row 0.
            int next = (channel.GetAttributeValue("rx_freq_ndx").toInt() + 1) % rows;
            ASSERT_EQ(ApplyFrequency(channel, table, false, next), 0) << "the page moves transmit";
        }
        // The second pass begins with receive on the last row, so the step from there back to row
        // 0 is tried as well.
        for (int pass = 0; pass < 2; ++pass) {
            for (int j = 0; j < rows; ++j) {
                SCOPED_TRACE("row " + std::to_string(j));
                // Read before receive moves, to know afterwards whether receive has landed on the
                // transmit row.
                int t = channel.GetAttributeValue("tx_freq_ndx").toInt();
                if (singleColumn) {
                    EXPECT_EQ(ApplyFrequency(channel, table, false, j), 0);
                }
                EXPECT_EQ(ApplyFrequency(channel, table, true, j), 0);
                // With transmit on row 1, choosing receive row 1 makes both equal for a moment,
                // and then transmit moves on to row 2. That moment must be accepted, although
                // moving transmit onto the receive row is refused with 500 in the table above.
                if (!singleColumn && j == t) {
                    EXPECT_EQ(ApplyFrequency(channel, table, false, (j + 1) % rows), 0);
                }
                if (!singleColumn) {
                    // Once both writes are done, a repeater channel must never be left with the
                    // same row on both sides.
                    EXPECT_NE(channel.GetAttributeValue("rx_freq_ndx"),
                              channel.GetAttributeValue("tx_freq_ndx"));
                }
            }
        }
        // Loads the model's own text back in, so a combination that the rules let through but the
        // profile check rejects would show here.
        EXPECT_TRUE(model.LoadProfile(model.ProfileText(), false)) << "still valid";
    }
}
