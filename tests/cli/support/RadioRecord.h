// The codeplug record of a radio image, read by the read job in process, and the profile text
// the profile writer makes of it: what the command-line tests compare the CLI's files with.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "codeplug/VirtualCP.h"
#include "sim/RadioImage.h"

VirtualCP ReadRecord(const CRadioImage& image);
// The writer's profile text of the record (channel names repaired as a read does).
std::string WriterText(VirtualCP record);
// Every name="value" of an XML text from its root element on, in document order.
std::vector<std::pair<std::string, std::string>> Attributes(const std::string& xml);
// The bytes of a channel name up to its first zero or blank padding.
std::string ChannelName(const VirtualCP& record, size_t channel);
