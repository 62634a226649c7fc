<?xml version="1.0" encoding="UTF-8"?>
<!--
  The Detailed Report: every setting, button, channel, frequency entry and custom code of the
  profile, grouped as the pages are. Every text after "$#" is put in the user's language by
  the program; before use it also puts the language's decimal symbol for "$#SPLITTER" and after
  every "#", points the four frequency-limit variables at the limits the radio has, and the
  text ABCDEFGTRTRTRTRTRTRTRTRTRTRTRTRTRTRTRTRTRTRTRTRTRTRFCKUOPQWBFDSA written by this sheet
  becomes the start of a table row. The program adds to the profile, from its setting
  catalogue, "<attribute>_text" (the text the page shows) and "<attribute>_hidden" (the page
  hides it), and gives rx_code and tx_code as the texts of the channel page.
-->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
	<xsl:output method="html" encoding="UTF-8" indent="yes"
		doctype-public="-//W3C//DTD HTML 4.01 Transitional//EN"
		doctype-system="http://www.w3.org/TR/html4/loose.dtd"/>
	<xsl:decimal-format name="local" decimal-separator="$#SPLITTER" grouping-separator="_"/>

	<xsl:variable name="rx_freq_start" select="/VelmProfile/limit/@rx_start_freq"/>
	<xsl:variable name="rx_freq_end" select="/VelmProfile/limit/@rx_end_freq"/>
	<xsl:variable name="tx_freq_start" select="/VelmProfile/limit/@tx_start_freq"/>
	<xsl:variable name="tx_freq_end" select="/VelmProfile/limit/@tx_end_freq"/>

	<xsl:variable name="factory" select="/VelmProfile/factory_setting"/>
	<xsl:variable name="limit" select="/VelmProfile/limit"/>
	<xsl:variable name="setting" select="/VelmProfile/setting"/>
	<xsl:variable name="channels" select="/VelmProfile/channels/channel"/>
	<xsl:variable name="frequencies" select="/VelmProfile/frequencies/frequency"/>

	<!-- Hertz as megahertz in the language's decimals. -->
	<xsl:template name="mhz">
		<xsl:param name="hz"/>
		<xsl:value-of select="format-number($hz div 1000000, '#.000###', 'local')"/>
	</xsl:template>

	<!-- A setting row: its label and value, unless the page hides it or the profile lacks it. -->
	<xsl:template name="row">
		<xsl:param name="label"/>
		<xsl:param name="value"/>
		<xsl:param name="hidden" select="false()"/>
		<xsl:if test="not($hidden)">
			<tr>
				<td class="ItemName"><xsl:copy-of select="$label"/></td>
				<td class="ItemVal"><xsl:copy-of select="$value"/></td>
			</tr>
		</xsl:if>
	</xsl:template>

	<!-- An attribute of setting shown with its page text when it has one. -->
	<xsl:template name="setting-row">
		<xsl:param name="label"/>
		<xsl:param name="attribute"/>
		<xsl:param name="element" select="$setting"/>
		<xsl:variable name="node" select="$element/@*[name() = $attribute]"/>
		<xsl:variable name="text" select="$element/@*[name() = concat($attribute, '_text')]"/>
		<xsl:call-template name="row">
			<xsl:with-param name="label" select="$label"/>
			<xsl:with-param name="hidden" select="not($node) or $element/@*[name() = concat($attribute, '_hidden')]"/>
			<xsl:with-param name="value">
				<xsl:choose>
					<xsl:when test="$text"><xsl:value-of select="$text"/></xsl:when>
					<xsl:otherwise><xsl:value-of select="$node"/></xsl:otherwise>
				</xsl:choose>
			</xsl:with-param>
		</xsl:call-template>
	</xsl:template>

	<!-- The function of a programmable button. -->
	<xsl:template name="feature">
		<xsl:param name="value"/>
		<xsl:choose>
			<xsl:when test="$value = 3">$#Call Tone</xsl:when>
			<xsl:when test="$value = 4">$#Scan/Nuisance Channel Delete</xsl:when>
			<xsl:when test="$value = 5">$#Tx Power Selection</xsl:when>
			<xsl:when test="$value = 7">$#Monitor</xsl:when>
			<xsl:when test="$value = 8">$#Backlight</xsl:when>
			<xsl:when test="$value = 9">$#Preset 1</xsl:when>
			<xsl:when test="$value = 10">$#Preset 2</xsl:when>
			<xsl:when test="$value = 11">$#Repeater/Talkaround</xsl:when>
			<xsl:when test="$value = 12">$#Scramble</xsl:when>
			<xsl:otherwise>$#No Operation</xsl:otherwise>
		</xsl:choose>
	</xsl:template>

	<!-- A frequency row by its index: megahertz and the index. -->
	<xsl:template name="frequency-of">
		<xsl:param name="index"/>
		<xsl:variable name="row" select="$frequencies[number($index) + 1]"/>
		<xsl:choose>
			<xsl:when test="$row">
				<xsl:call-template name="mhz"><xsl:with-param name="hz" select="$row/@freq"/></xsl:call-template>
				<xsl:text> (</xsl:text><xsl:value-of select="$index"/><xsl:text>)</xsl:text>
			</xsl:when>
			<xsl:otherwise>$#Out of range</xsl:otherwise>
		</xsl:choose>
	</xsl:template>

	<xsl:template name="width">
		<xsl:param name="value"/>
		<xsl:choose>
			<xsl:when test="$value = 1">$#25KHz</xsl:when>
			<xsl:otherwise>$#12.5KHz</xsl:otherwise>
		</xsl:choose>
	</xsl:template>

	<xsl:template name="power">
		<xsl:param name="value"/>
		<xsl:choose>
			<xsl:when test="$value = 1">$#High</xsl:when>
			<xsl:otherwise>$#Low</xsl:otherwise>
		</xsl:choose>
	</xsl:template>

	<!-- A number as octal digits, at least three. -->
	<xsl:template name="octal">
		<xsl:param name="value"/>
		<xsl:param name="digits" select="''"/>
		<xsl:variable name="next" select="concat($value mod 8, $digits)"/>
		<xsl:choose>
			<xsl:when test="$value &gt;= 8">
				<xsl:call-template name="octal">
					<xsl:with-param name="value" select="floor($value div 8)"/>
					<xsl:with-param name="digits" select="$next"/>
				</xsl:call-template>
			</xsl:when>
			<xsl:otherwise>
				<xsl:value-of select="concat(substring('000', string-length($next) + 1), $next)"/>
			</xsl:otherwise>
		</xsl:choose>
	</xsl:template>

	<xsl:template match="/">
		<html>
			<head>
				<title>$#Detailed Report</title>
				<style type="text/css">
					body { font-family: Arial, Helvetica, sans-serif; font-size: 9pt; }
					h1 { font-size: 15pt; margin: 4px 0; }
					h2 { font-size: 11pt; margin: 12px 0 4px 0; border-bottom: 1px solid #2c5d8a; color: #2c5d8a; }
					table.std { border-collapse: collapse; }
					table.grid { border-collapse: collapse; width: 100%; }
					table.grid td, table.grid th { border: 1px solid #9aa9b8; padding: 2px 4px; font-size: 8pt; }
					table.grid th { background-color: #dde6ef; text-align: left; }
					td.ItemName { font-weight: bold; padding: 1px 12px 1px 0; vertical-align: top; }
					td.ItemVal { padding: 1px 4px; vertical-align: top; }
				</style>
			</head>
			<body>
				<h1>$#Detailed Report &#8212; <xsl:value-of select="$factory/@model"/></h1>
				<xsl:call-template name="radio-information"/>
				<xsl:call-template name="general-settings"/>
				<xsl:call-template name="audio-settings"/>
				<xsl:call-template name="buttons"/>
				<xsl:call-template name="channels"/>
				<xsl:call-template name="scan-list"/>
				<xsl:call-template name="frequency-table"/>
				<xsl:call-template name="custom-codes"/>
			</body>
		</html>
	</xsl:template>

	<xsl:template name="radio-information">
		<h2>$#Radio Information</h2>
		<table class="std" summary="">
			<xsl:call-template name="row">
				<xsl:with-param name="label">$#Serial Number</xsl:with-param>
				<xsl:with-param name="value" select="string($factory/@serial)"/>
			</xsl:call-template>
			<xsl:call-template name="row">
				<xsl:with-param name="label">$#Regional Code</xsl:with-param>
				<xsl:with-param name="value" select="substring($factory/@model, 7, 2)"/>
			</xsl:call-template>
			<xsl:call-template name="row">
				<xsl:with-param name="label">$#Firmware Version</xsl:with-param>
				<xsl:with-param name="value" select="concat($factory/@firmware_phase, $factory/@firmware_version, $factory/@firmware_revision)"/>
			</xsl:call-template>
			<xsl:call-template name="row">
				<xsl:with-param name="label">$#Codeplug Version</xsl:with-param>
				<xsl:with-param name="value" select="concat($factory/@codeplug_phase, $factory/@codeplug_version)"/>
			</xsl:call-template>
			<xsl:call-template name="row">
				<xsl:with-param name="label">$#Maximum Channel</xsl:with-param>
				<xsl:with-param name="value" select="string($limit/@maxChannels)"/>
			</xsl:call-template>
			<xsl:call-template name="row">
				<xsl:with-param name="label">$#Available Channels</xsl:with-param>
				<xsl:with-param name="value" select="count($channels)"/>
			</xsl:call-template>
			<xsl:call-template name="row">
				<xsl:with-param name="label">$#Frequency Range (MHz)</xsl:with-param>
				<xsl:with-param name="value">
					<xsl:call-template name="mhz"><xsl:with-param name="hz" select="$limit/@start_freq"/></xsl:call-template>
					<xsl:text> - </xsl:text>
					<xsl:call-template name="mhz"><xsl:with-param name="hz" select="$limit/@end_freq"/></xsl:call-template>
				</xsl:with-param>
			</xsl:call-template>
			<xsl:call-template name="row">
				<xsl:with-param name="label">$#Rx Frequency Range (MHz)</xsl:with-param>
				<xsl:with-param name="value">
					<xsl:call-template name="mhz"><xsl:with-param name="hz" select="$rx_freq_start"/></xsl:call-template>
					<xsl:text> - </xsl:text>
					<xsl:call-template name="mhz"><xsl:with-param name="hz" select="$rx_freq_end"/></xsl:call-template>
				</xsl:with-param>
			</xsl:call-template>
			<xsl:call-template name="row">
				<xsl:with-param name="label">$#Tx Frequency Range (MHz)</xsl:with-param>
				<xsl:with-param name="value">
					<xsl:call-template name="mhz"><xsl:with-param name="hz" select="$tx_freq_start"/></xsl:call-template>
					<xsl:text> - </xsl:text>
					<xsl:call-template name="mhz"><xsl:with-param name="hz" select="$tx_freq_end"/></xsl:call-template>
				</xsl:with-param>
			</xsl:call-template>
		</table>
	</xsl:template>

	<xsl:template name="general-settings">
		<h2>$#General Settings</h2>
		<table class="std" summary="">
			<xsl:call-template name="setting-row"><xsl:with-param name="label">$#Power Up Text</xsl:with-param><xsl:with-param name="attribute" select="'powerupString'"/></xsl:call-template>
			<xsl:call-template name="setting-row"><xsl:with-param name="label">$#Repeater Station ID</xsl:with-param><xsl:with-param name="attribute" select="'stationID'"/></xsl:call-template>
			<xsl:call-template name="setting-row"><xsl:with-param name="label">$#Repeater ID Mode</xsl:with-param><xsl:with-param name="attribute" select="'rep_id_mode'"/></xsl:call-template>
			<xsl:call-template name="setting-row"><xsl:with-param name="label">$#Disable All LEDs</xsl:with-param><xsl:with-param name="attribute" select="'disableLED'"/></xsl:call-template>
			<xsl:call-template name="setting-row"><xsl:with-param name="label">$#Disable Restore Factory Default</xsl:with-param><xsl:with-param name="attribute" select="'disableRestoreFactoryDefault'"/></xsl:call-template>
			<xsl:call-template name="setting-row"><xsl:with-param name="label">$#Enable Programming Mode</xsl:with-param><xsl:with-param name="attribute" select="'programming_mode_enabled'"/><xsl:with-param name="element" select="$limit"/></xsl:call-template>
			<xsl:call-template name="setting-row"><xsl:with-param name="label">$#Disable Battery Save</xsl:with-param><xsl:with-param name="attribute" select="'disableBatterySave'"/></xsl:call-template>
			<xsl:call-template name="setting-row"><xsl:with-param name="label">$#Back Light (Sec.)</xsl:with-param><xsl:with-param name="attribute" select="'backlight_timeout'"/></xsl:call-template>
			<xsl:call-template name="setting-row"><xsl:with-param name="label">$#Tx Hangtime (Sec.)</xsl:with-param><xsl:with-param name="attribute" select="'rep_hangtime'"/></xsl:call-template>
			<xsl:call-template name="setting-row"><xsl:with-param name="label">$#Tx Low Battery (Min.)</xsl:with-param><xsl:with-param name="attribute" select="'low_battery_tx'"/></xsl:call-template>
			<xsl:call-template name="setting-row"><xsl:with-param name="label">$#On Battery Alert Tone</xsl:with-param><xsl:with-param name="attribute" select="'onbatt_alert'"/></xsl:call-template>
			<xsl:call-template name="setting-row"><xsl:with-param name="label">$#Enable Courtesy Over Beep</xsl:with-param><xsl:with-param name="attribute" select="'courtesy_over'"/></xsl:call-template>
			<xsl:call-template name="setting-row"><xsl:with-param name="label">$#Transmit Timeout Timer (Sec.)</xsl:with-param><xsl:with-param name="attribute" select="'timeoutTimer'"/></xsl:call-template>
			<xsl:call-template name="setting-row"><xsl:with-param name="label">$#TSQ Reverse Burst</xsl:with-param><xsl:with-param name="attribute" select="'reverseBurst'"/></xsl:call-template>
			<xsl:call-template name="setting-row"><xsl:with-param name="label">$#Alternate Battery Selection</xsl:with-param><xsl:with-param name="attribute" select="'batteryType'"/></xsl:call-template>
		</table>
	</xsl:template>

	<xsl:template name="audio-settings">
		<h2>$#Audio Settings</h2>
		<table class="std" summary="">
			<xsl:call-template name="setting-row"><xsl:with-param name="label">$#Microphone Gain</xsl:with-param><xsl:with-param name="attribute" select="'microphoneGain'"/></xsl:call-template>
			<xsl:call-template name="setting-row"><xsl:with-param name="label">$#Accessory Microphone Gain</xsl:with-param><xsl:with-param name="attribute" select="'accessoryMicrophoneGain'"/></xsl:call-template>
			<xsl:call-template name="setting-row"><xsl:with-param name="label">$#VOX Level</xsl:with-param><xsl:with-param name="attribute" select="'vox_level'"/></xsl:call-template>
			<xsl:call-template name="setting-row"><xsl:with-param name="label">$#iVOX Level</xsl:with-param><xsl:with-param name="attribute" select="'ivol_level'"/></xsl:call-template>
			<xsl:call-template name="setting-row"><xsl:with-param name="label">$#Voice Language</xsl:with-param><xsl:with-param name="attribute" select="'voice_language'"/></xsl:call-template>
			<xsl:call-template name="setting-row"><xsl:with-param name="label">$#Roger Beep Tone</xsl:with-param><xsl:with-param name="attribute" select="'rogerBeepTone'"/></xsl:call-template>
			<xsl:call-template name="setting-row"><xsl:with-param name="label">$#Keypad Beep</xsl:with-param><xsl:with-param name="attribute" select="'keypadBeep'"/></xsl:call-template>
		</table>
	</xsl:template>

	<xsl:template name="buttons">
		<h2>$#Buttons</h2>
		<table class="std" summary="">
			<xsl:call-template name="row"><xsl:with-param name="label">$#Side Button 1</xsl:with-param><xsl:with-param name="value"><xsl:call-template name="feature"><xsl:with-param name="value" select="$setting/@side1_but"/></xsl:call-template></xsl:with-param></xsl:call-template>
			<xsl:call-template name="row"><xsl:with-param name="label">$#Side Button 2</xsl:with-param><xsl:with-param name="value"><xsl:call-template name="feature"><xsl:with-param name="value" select="$setting/@side2_but"/></xsl:call-template></xsl:with-param></xsl:call-template>
			<xsl:call-template name="row"><xsl:with-param name="label">$#Prog 1 (URB)</xsl:with-param><xsl:with-param name="value"><xsl:call-template name="feature"><xsl:with-param name="value" select="$setting/@upper_right_but"/></xsl:call-template></xsl:with-param></xsl:call-template>
			<xsl:call-template name="row"><xsl:with-param name="label">$#Prog 2 (LLB)</xsl:with-param><xsl:with-param name="value"><xsl:call-template name="feature"><xsl:with-param name="value" select="$setting/@lower_left_but"/></xsl:call-template></xsl:with-param></xsl:call-template>
			<xsl:call-template name="row"><xsl:with-param name="label">$#Prog 3 (LRB)</xsl:with-param><xsl:with-param name="value"><xsl:call-template name="feature"><xsl:with-param name="value" select="$setting/@lower_right_but"/></xsl:call-template></xsl:with-param></xsl:call-template>
			<xsl:for-each select="$setting/preset">
				<xsl:variable name="index" select="@channel"/>
				<xsl:call-template name="row">
					<xsl:with-param name="label"><xsl:choose><xsl:when test="position() = 1">$#Preset 1 Channel</xsl:when><xsl:otherwise>$#Preset 2 Channel</xsl:otherwise></xsl:choose></xsl:with-param>
					<xsl:with-param name="value" select="concat(number($index) + 1, ' - ', $channels[number($index) + 1]/@name)"/>
				</xsl:call-template>
			</xsl:for-each>
			<xsl:call-template name="setting-row"><xsl:with-param name="label">$#Keypad Lock</xsl:with-param><xsl:with-param name="attribute" select="'keypadLock'"/></xsl:call-template>
			<xsl:call-template name="row">
				<xsl:with-param name="label">$#Scramble Button</xsl:with-param>
				<xsl:with-param name="hidden" select="$limit/@disable_scramble_feature != 0"/>
				<xsl:with-param name="value"><xsl:choose><xsl:when test="$setting/@disableSelectableScramble = 1">$#Disable</xsl:when><xsl:otherwise>$#Selectable</xsl:otherwise></xsl:choose></xsl:with-param>
			</xsl:call-template>
			<xsl:call-template name="row">
				<xsl:with-param name="label">$#Call Tone</xsl:with-param>
				<xsl:with-param name="value"><xsl:choose><xsl:when test="$setting/@callTone = 0">$#OFF</xsl:when><xsl:otherwise><xsl:value-of select="$setting/@callTone"/></xsl:otherwise></xsl:choose></xsl:with-param>
			</xsl:call-template>
		</table>
	</xsl:template>

	<xsl:template name="channels">
		<xsl:variable name="repeater" select="$limit/@disable_repeater_feature = 0"/>
		<xsl:variable name="powers" select="$limit/@power_cntrl_enabled != 0"/>
		<xsl:variable name="scramble" select="$limit/@disable_scramble_feature = 0"/>
		<xsl:variable name="scan" select="$limit/@disable_scan_mode = 0"/>
		<xsl:variable name="disabling" select="$limit/@disable_channel_enable != 0"/>
		<xsl:variable name="talkaroundScan" select="$repeater and $limit/@talkaround_scan_enable != 0"/>
		<h2>$#Channels</h2>
		<table class="grid" summary="">
			<tr>
				<th>$#Channel #</th>
				<th>$#Name</th>
				<th>$#Receive $#Frequency(Index)</th>
				<th>$#Receive $#Bandwidth</th>
				<th>$#Receive $#TSQ/CSQ Code</th>
				<xsl:if test="$powers"><th>$#Talkaround Power</th></xsl:if>
				<xsl:if test="$repeater">
					<th>$#Transmit $#Frequency(Index)</th>
					<th>$#Transmit $#Bandwidth</th>
					<th>$#Transmit $#TSQ/CSQ Code</th>
					<xsl:if test="$powers"><th>$#Repeater Power</th></xsl:if>
					<th>$#Repeater</th>
				</xsl:if>
				<xsl:if test="$scramble"><th>$#Scramble</th></xsl:if>
				<xsl:if test="$scan"><th>$#Auto Scan</th></xsl:if>
				<xsl:if test="$talkaroundScan"><th>$#Talkaround Scan</th></xsl:if>
				<xsl:if test="$disabling"><th>$#Disable Channel</th></xsl:if>
			</tr>
			<xsl:for-each select="$channels">
				<tr>
					<td><xsl:value-of select="position()"/></td>
					<td><xsl:value-of select="@name"/></td>
					<td><xsl:call-template name="frequency-of"><xsl:with-param name="index" select="@rx_freq_ndx"/></xsl:call-template></td>
					<td><xsl:call-template name="width"><xsl:with-param name="value" select="@rx_bw"/></xsl:call-template></td>
					<td><xsl:value-of select="@rx_code"/></td>
					<xsl:if test="$powers"><td><xsl:call-template name="power"><xsl:with-param name="value" select="@talkaround_power"/></xsl:call-template></td></xsl:if>
					<xsl:if test="$repeater">
						<td><xsl:call-template name="frequency-of"><xsl:with-param name="index" select="@tx_freq_ndx"/></xsl:call-template></td>
						<td><xsl:call-template name="width"><xsl:with-param name="value" select="@tx_bw"/></xsl:call-template></td>
						<td><xsl:value-of select="@tx_code"/></td>
						<xsl:if test="$powers"><td><xsl:call-template name="power"><xsl:with-param name="value" select="@repeater_power"/></xsl:call-template></td></xsl:if>
						<td><xsl:value-of select="@repeater_text"/></td>
					</xsl:if>
					<xsl:if test="$scramble">
						<td><xsl:choose><xsl:when test="@scramble_code = 0">$#OFF</xsl:when><xsl:otherwise>$#Scramble code <xsl:value-of select="@scramble_code"/></xsl:otherwise></xsl:choose></td>
					</xsl:if>
					<xsl:if test="$scan"><td><xsl:value-of select="@autoScan_text"/></td></xsl:if>
					<xsl:if test="$talkaroundScan"><td><xsl:value-of select="@talkaround_scan_text"/></td></xsl:if>
					<xsl:if test="$disabling"><td><xsl:value-of select="@disable_channel_text"/></td></xsl:if>
				</tr>
			</xsl:for-each>
		</table>
	</xsl:template>

	<!-- The scan list as a grid of four channels a row. -->
	<xsl:template name="scan-list">
		<xsl:if test="$limit/@disable_scan_mode = 0">
			<h2>$#Scan List</h2>
			<table class="grid" summary="">
				<tr><th colspan="4">$#Scan List Member</th></tr>
				<xsl:for-each select="$channels">
					<xsl:if test="position() mod 4 = 1">ABCDEFGTRTRTRTRTRTRTRTRTRTRTRTRTRTRTRTRTRTRTRTRTRTRFCKUOPQWBFDSA</xsl:if>
					<td><xsl:value-of select="concat(position(), ' - ', @name, ': ', @in_scanlist_text)"/></td>
				</xsl:for-each>
			</table>
		</xsl:if>
	</xsl:template>

	<xsl:template name="frequency-table">
		<h2>$#Frequency</h2>
		<table class="grid" summary="">
			<tr>
				<th>$#Index</th>
				<th>$#Frequency ($#MHz)</th>
				<th>$#Bandwidth</th>
				<th>$#Power Level</th>
				<th>$#Compander</th>
			</tr>
			<xsl:for-each select="$frequencies">
				<tr>
					<td><xsl:value-of select="position() - 1"/></td>
					<td><xsl:call-template name="mhz"><xsl:with-param name="hz" select="@freq"/></xsl:call-template></td>
					<td><xsl:value-of select="@bandwidth_text"/></td>
					<td><xsl:value-of select="@power_level_text"/></td>
					<td><xsl:value-of select="@compander_lle_mode_text"/></td>
				</tr>
			</xsl:for-each>
		</table>
	</xsl:template>

	<xsl:template name="custom-codes">
		<xsl:if test="$limit/@maxCodes &gt;= 123">
			<h2>$#Customized TSQ</h2>
			<table class="std" summary="">
				<xsl:for-each select="$setting/@*[starts-with(name(), 'TSQcode12') and string-length(name()) = 10]">
					<xsl:call-template name="row">
						<xsl:with-param name="label">$#TSQ Code <xsl:value-of select="substring(name(), 8)"/> (Hz)</xsl:with-param>
						<xsl:with-param name="value"><xsl:choose><xsl:when test=". = 65535">$#None</xsl:when><xsl:otherwise><xsl:value-of select="format-number(. div 10, '#.0', 'local')"/></xsl:otherwise></xsl:choose></xsl:with-param>
					</xsl:call-template>
				</xsl:for-each>
			</table>
		</xsl:if>
		<xsl:if test="$limit/@maxCodes &gt;= 214">
			<h2>$#Customized CSQ</h2>
			<table class="std" summary="">
				<xsl:for-each select="$setting/@*[starts-with(name(), 'TSQcode21') and string-length(name()) = 10]">
					<xsl:call-template name="row">
						<xsl:with-param name="label">$#TSQ Code <xsl:value-of select="substring(name(), 8)"/></xsl:with-param>
						<xsl:with-param name="value"><xsl:choose><xsl:when test=". = 65535">$#None</xsl:when><xsl:otherwise><xsl:call-template name="octal"><xsl:with-param name="value" select="number(.)"/></xsl:call-template></xsl:otherwise></xsl:choose></xsl:with-param>
					</xsl:call-template>
				</xsl:for-each>
			</table>
		</xsl:if>
	</xsl:template>
</xsl:stylesheet>
