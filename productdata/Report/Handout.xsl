<?xml version="1.0" encoding="UTF-8"?>
<!--
  The Customer Handout: one printed page for the radio's user. The dealer's contact table
  replaces the paragraph ABCDEFGSDGFHWRAZxVBSDFSEWASSX; every text after "$#" is put in the
  user's language by the program. Pictures lie beside the report: HandoutHeader.jpg,
  HandoutFooter.jpg, Display.jpg (display models) or Rotary.jpg, and 1.jpg to 11.jpg, the
  numbered marks of the radio picture.
-->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
	<xsl:output method="html" encoding="UTF-8" indent="yes"
		doctype-public="-//W3C//DTD HTML 4.01 Transitional//EN"
		doctype-system="http://www.w3.org/TR/html4/loose.dtd"/>

	<xsl:variable name="model" select="/VelmProfile/factory_setting/@model"/>
	<xsl:variable name="display" select="translate(substring($model, 3, 1), 'd', 'D') = 'D'"/>
	<xsl:variable name="setting" select="/VelmProfile/setting"/>
	<xsl:variable name="limit" select="/VelmProfile/limit"/>

	<!-- The function of a programmable button; "(default)" when it is the radio's own. -->
	<xsl:template name="feature">
		<xsl:param name="value"/>
		<xsl:param name="default"/>
		<xsl:variable name="mark"><xsl:if test="number($value) = number($default)"> (default)</xsl:if></xsl:variable>
		<xsl:choose>
			<xsl:when test="$value = 3">$#Call Tone<xsl:value-of select="$mark"/></xsl:when>
			<xsl:when test="$value = 4">$#Scan/Nuisance Channel Delete<xsl:value-of select="$mark"/></xsl:when>
			<xsl:when test="$value = 5">$#Tx Power Selection<xsl:value-of select="$mark"/></xsl:when>
			<xsl:when test="$value = 7">$#Monitor<xsl:value-of select="$mark"/></xsl:when>
			<xsl:when test="$value = 8">$#Backlight</xsl:when>
			<xsl:when test="$value = 9">$#Preset 1<xsl:value-of select="$mark"/></xsl:when>
			<xsl:when test="$value = 10">$#Preset 2<xsl:value-of select="$mark"/></xsl:when>
			<xsl:when test="$value = 11">$#Repeater/Talkaround</xsl:when>
			<xsl:when test="$value = 12">$#Scramble</xsl:when>
			<xsl:otherwise>$#No Operation<xsl:value-of select="$mark"/></xsl:otherwise>
		</xsl:choose>
	</xsl:template>

	<!-- One numbered control: its mark, its name and what it does. -->
	<xsl:template name="control">
		<xsl:param name="number"/>
		<xsl:param name="name"/>
		<xsl:param name="does"/>
		<tr>
			<td class="Mark"><img src="{$number}.jpg" width="22" height="22" alt="{$number}"/></td>
			<td class="ItemName"><xsl:value-of select="$name"/></td>
			<td class="ItemVal"><xsl:copy-of select="$does"/></td>
		</tr>
	</xsl:template>

	<xsl:template match="/">
		<html>
			<head>
				<title>$#Customer Handout</title>
				<style type="text/css">
					body { font-family: Arial, Helvetica, sans-serif; font-size: 9pt; margin: 0; }
					h1 { font-size: 15pt; margin: 4px 0; }
					h2 { font-size: 11pt; margin: 6px 0 2px 0; border-bottom: 1px solid #2c5d8a; color: #2c5d8a; }
					table.std { width: 100%; border-collapse: collapse; }
					td.ItemVal { font-size: 9pt; vertical-align: top; padding: 2px 4px; }
					td.ItemName { font-size: 9pt; font-weight: bold; vertical-align: top; padding: 2px 4px; width: 30%; }
					td.Mark { width: 26px; vertical-align: top; }
					td.Info { font-size: 9pt; padding: 1px 4px; }
					p.note { font-size: 8pt; margin: 2px 0; }
				</style>
			</head>
			<body>
				<img src="HandoutHeader.jpg" width="720" height="60" alt="$#Fell"/>
				<h1>$#Fell &#8212; $#Customer Handout</h1>
				<table class="std" summary="">
					<tr>
						<td class="Info"><b>$#Model</b>: <xsl:call-template name="series"/></td>
						<td class="Info"><b>$#Model Number</b>: <xsl:value-of select="$model"/></td>
						<td class="Info"><b>$#Serial Number</b>: <xsl:value-of select="/VelmProfile/factory_setting/@serial"/></td>
					</tr>
				</table>
				<h2>$#Your dealer</h2>
				<p>ABCDEFGSDGFHWRAZxVBSDFSEWASSX</p>
				<table class="std" summary="">
					<tr>
						<td class="ItemVal" width="40%">
							<xsl:choose>
								<xsl:when test="$display"><img src="Display.jpg" width="260" height="420" alt="$#Model"/></xsl:when>
								<xsl:otherwise><img src="Rotary.jpg" width="260" height="420" alt="$#Model"/></xsl:otherwise>
							</xsl:choose>
						</td>
						<td class="ItemVal" width="60%">
							<h2>$#Controls</h2>
							<table class="std" summary="">
								<xsl:choose>
									<xsl:when test="$display"><xsl:call-template name="display-controls"/></xsl:when>
									<xsl:otherwise><xsl:call-template name="rotary-controls"/></xsl:otherwise>
								</xsl:choose>
							</table>
							<p class="note"><b>$#Li-Ion Battery Pack</b>: $#Charge it fully before the first use.</p>
							<p class="note"><b>$#Spring Action Belt Clip</b></p>
						</td>
					</tr>
				</table>
				<img src="HandoutFooter.jpg" width="720" height="40" alt="$#Holm"/>
			</body>
		</html>
	</xsl:template>

	<xsl:template name="series">
		<xsl:variable name="power" select="substring($model, 4, 1)"/>
		<xsl:variable name="region" select="substring($model, 7, 2)"/>
		<xsl:choose>
			<xsl:when test="$region = '70' or $region = '73'">$#Holm</xsl:when>
			<xsl:when test="$power = '2'">$#Tarn</xsl:when>
			<xsl:when test="$power = '4'">$#Moraine</xsl:when>
			<xsl:otherwise>$#Skerry</xsl:otherwise>
		</xsl:choose>
	</xsl:template>

	<!-- The programmable buttons, shared by both kinds of radio. -->
	<xsl:template name="buttons">
		<xsl:param name="first"/>
		<xsl:call-template name="control">
			<xsl:with-param name="number" select="$first"/>
			<xsl:with-param name="name">$#Side Button 1 (SB1)</xsl:with-param>
			<xsl:with-param name="does"><xsl:call-template name="feature"><xsl:with-param name="value" select="$setting/@side1_but"/><xsl:with-param name="default" select="7"/></xsl:call-template></xsl:with-param>
		</xsl:call-template>
		<xsl:call-template name="control">
			<xsl:with-param name="number" select="$first + 1"/>
			<xsl:with-param name="name">$#Side Button 2 (SB2)</xsl:with-param>
			<xsl:with-param name="does"><xsl:call-template name="feature"><xsl:with-param name="value" select="$setting/@side2_but"/><xsl:with-param name="default" select="4"/></xsl:call-template></xsl:with-param>
		</xsl:call-template>
		<xsl:call-template name="control">
			<xsl:with-param name="number" select="$first + 2"/>
			<xsl:with-param name="name">$#Prog 1 (URB)</xsl:with-param>
			<xsl:with-param name="does"><xsl:call-template name="feature"><xsl:with-param name="value" select="$setting/@upper_right_but"/><xsl:with-param name="default" select="3"/></xsl:call-template></xsl:with-param>
		</xsl:call-template>
		<xsl:call-template name="control">
			<xsl:with-param name="number" select="$first + 3"/>
			<xsl:with-param name="name">$#Prog 2 (LLB)</xsl:with-param>
			<xsl:with-param name="does"><xsl:call-template name="feature"><xsl:with-param name="value" select="$setting/@lower_left_but"/><xsl:with-param name="default" select="9"/></xsl:call-template></xsl:with-param>
		</xsl:call-template>
		<xsl:call-template name="control">
			<xsl:with-param name="number" select="$first + 4"/>
			<xsl:with-param name="name">$#Prog 3 (LRB)</xsl:with-param>
			<xsl:with-param name="does"><xsl:call-template name="feature"><xsl:with-param name="value" select="$setting/@lower_right_but"/><xsl:with-param name="default" select="10"/></xsl:call-template></xsl:with-param>
		</xsl:call-template>
	</xsl:template>

	<!-- Display model: marks 1 to 10 of Display.jpg. -->
	<xsl:template name="display-controls">
		<xsl:call-template name="control">
			<xsl:with-param name="number" select="1"/>
			<xsl:with-param name="name">$#Power/Volume Knob</xsl:with-param>
			<xsl:with-param name="does">$#Turn to switch the radio on or off and set the volume.</xsl:with-param>
		</xsl:call-template>
		<xsl:call-template name="control">
			<xsl:with-param name="number" select="2"/>
			<xsl:with-param name="name">$#Tri-Color LED</xsl:with-param>
			<xsl:with-param name="does">$#Shows what the radio does: transmitting, receiving, low battery.</xsl:with-param>
		</xsl:call-template>
		<xsl:call-template name="control">
			<xsl:with-param name="number" select="3"/>
			<xsl:with-param name="name">$#Push-to-Talk (PTT)</xsl:with-param>
			<xsl:with-param name="does">$#Press and hold to talk; release to listen.</xsl:with-param>
		</xsl:call-template>
		<xsl:call-template name="buttons"><xsl:with-param name="first" select="4"/></xsl:call-template>
		<xsl:call-template name="control">
			<xsl:with-param name="number" select="9"/>
			<xsl:with-param name="name">$#Menu Button: / $#Up Button: / $#Down Button:</xsl:with-param>
			<xsl:with-param name="does">$#Menu Mode<br/>$#Scroll up the menu items/change channel<br/>$#Scroll down the menu items/change channel</xsl:with-param>
		</xsl:call-template>
		<xsl:call-template name="control">
			<xsl:with-param name="number" select="10"/>
			<xsl:with-param name="name">$#Accessory Jack</xsl:with-param>
			<xsl:with-param name="does">$#Connects a speaker microphone or an earpiece.</xsl:with-param>
		</xsl:call-template>
	</xsl:template>

	<!-- Other models: marks 1 to 11 of Rotary.jpg. -->
	<xsl:template name="rotary-controls">
		<xsl:call-template name="control">
			<xsl:with-param name="number" select="1"/>
			<xsl:with-param name="name">$#Power/Volume Knob</xsl:with-param>
			<xsl:with-param name="does">$#Turn to switch the radio on or off and set the volume.</xsl:with-param>
		</xsl:call-template>
		<xsl:call-template name="control">
			<xsl:with-param name="number" select="2"/>
			<xsl:with-param name="name">$#Channel Selector</xsl:with-param>
			<xsl:with-param name="does">$#Turn to choose a channel: 1 &#8211; <xsl:value-of select="$limit/@maxChannels"/></xsl:with-param>
		</xsl:call-template>
		<xsl:call-template name="control">
			<xsl:with-param name="number" select="3"/>
			<xsl:with-param name="name">$#Tri-Color LED</xsl:with-param>
			<xsl:with-param name="does">$#Shows what the radio does: transmitting, receiving, low battery.</xsl:with-param>
		</xsl:call-template>
		<xsl:call-template name="control">
			<xsl:with-param name="number" select="4"/>
			<xsl:with-param name="name">$#Push-to-Talk (PTT)</xsl:with-param>
			<xsl:with-param name="does">$#Press and hold to talk; release to listen.</xsl:with-param>
		</xsl:call-template>
		<xsl:call-template name="buttons"><xsl:with-param name="first" select="5"/></xsl:call-template>
		<xsl:call-template name="control">
			<xsl:with-param name="number" select="10"/>
			<xsl:with-param name="name">$#Accessory Jack</xsl:with-param>
			<xsl:with-param name="does">$#Connects a speaker microphone or an earpiece.</xsl:with-param>
		</xsl:call-template>
		<xsl:call-template name="control">
			<xsl:with-param name="number" select="11"/>
			<xsl:with-param name="name">$#Microphone</xsl:with-param>
			<xsl:with-param name="does">$#Speak here, a few centimetres from your mouth.</xsl:with-param>
		</xsl:call-template>
	</xsl:template>
</xsl:stylesheet>
