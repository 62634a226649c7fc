/*
 * Turns the profile's XML text into an HTML report and has it written. GenerateReport picks one of
 * two builders by the report kind. Both parse their own copy of the profile with its attribute
 * values shielded, run a stylesheet over it, replace the markers in the resulting text and
 * unshield last. A builder gives an empty result when nothing more has to be told, and raises an
 * exception otherwise, which GenerateReport turns into a message.
 */
#include "reports/ReportGenerator.h"

#include <cstdlib>

#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "core/VelmCPSException.h"
#include "core/XmlDocument.h"
#include "core/XsltStylesheet.h"
#include "reports/ReportCodeTexts.h"
#include "reports/ReportFileNames.h"
#include "reports/ReportMarkers.h"
#include "reports/ReportSettingTexts.h"
#include "reports/ReportTexts.h"
#include "reports/ReportWriter.h"
#include "settings/SettingDocLoader.h"

namespace {

std::string ReportFolder(const SReportRequest& request) {
    return request.installPath + "/Report";
}

// Every attribute value of node and its descendants shielded from the marker translation.
void ShieldAttributes(CXmlNode node) {
    // The node is a handle: what is set through this copy reaches the document. Values that
    // shielding leaves alone are not written again.
    for (const auto& [name, value] : node.Attributes()) {
        const std::string shielded = ShieldText(value);
        if (shielded != value) {
            node.SetAttribute(name, shielded);
        }
    }
    for (CXmlNode child : node.ChildElements()) {
        ShieldAttributes(child);
    }
}

// The profile without its default namespace, loaded into a new document, its texts shielded.
CXmlDocument ProfileCopy(const std::string& profileText, const char* operation) {
    // The XPath queries below use plain names such as /VelmProfile/setting, which match only
    // elements without a namespace. With the default namespace kept they would find nothing.
    CXmlDocument copy;
    XmlEngineError error;
    if (!CXmlDocument::Parse(WithoutDefaultNamespace(profileText), copy, error) ||
        copy.Root().IsNull()) {
        VELM_RAISE(kMsgFilesNotAvailable, error.Detail(), operation);
    }
    ShieldAttributes(copy.Root());
    return copy;
}

// Takes the stylesheet by value because Compile consumes it. A failure to compile or to apply is
// raised with the engine's detail and the caller's operation name.
std::string Transform(CXmlDocument styleSheet, const std::string& sheetName,
                      const CXmlDocument& profile, const SReportRequest& request,
                      const char* operation) {
    CXsltStylesheet sheet;
    XmlEngineError error;
    if (!CXsltStylesheet::Compile(std::move(styleSheet), sheet, error,
                                  ReportFolder(request) + "/" + sheetName)) {
        VELM_RAISE(kMsgFilesNotAvailable, error.Detail(), operation);
    }
    std::string html;
    if (!sheet.Apply(profile, ReportFolder(request), html, error)) {
        VELM_RAISE(kMsgFilesNotAvailable, error.Detail(), operation);
    }
    // The file is UTF-16 (with its byte-order mark); the engine names the UTF-8 it wrote.
    ReplaceAll(html, "charset=UTF-8", "charset=UTF-16");
    return html;
}

// The rx_code and tx_code of every channel above 0 replaced by their display texts.
void ReplaceChannelCodes(CXmlDocument& profile, const std::string& decimalSeparator) {
    // The element may be missing; custom words then read as "" and count as 0.
    const CXmlNode setting = profile.SelectSingleNode("/VelmProfile/setting");
    const auto settingValue = [&setting](const std::string& name) {
        return setting.IsNull() ? std::string() : setting.GetAttribute(name);
    };
    for (CXmlNode channel : profile.SelectNodes("/VelmProfile/channels/channel")) {
        for (const char* name : {"rx_code", "tx_code"}) {
            // A missing or non-numeric code gives 0 and its attribute stays as it is. A stored "1"
            // becomes "1 - 67.0 Hz" when the decimal symbol is a point.
            const long code = std::strtol(channel.GetAttribute(name).c_str(), nullptr, 10);
            if (code > 0) {
                channel.SetAttribute(name, ChannelCodeText(static_cast<uint32_t>(code),
                                                           decimalSeparator, settingValue));
            }
        }
    }
}

}  // namespace

// Parses the text afresh and without shielding, so the model comes back as stored. A text that
// cannot be parsed gives "" here instead of an exception.
std::string ProfileModel(const std::string& profileText) {
    CXmlDocument copy;
    XmlEngineError error;
    if (!CXmlDocument::Parse(WithoutDefaultNamespace(profileText), copy, error)) {
        return {};
    }
    const CXmlNode factory = copy.SelectSingleNode("/VelmProfile/factory_setting");
    return factory.IsNull() ? std::string() : factory.GetAttribute("model");
}

std::optional<std::string> GenSpecReport(const std::string& profileText,
                                         const SReportRequest& request, IMessageSink& sink) {
    constexpr const char* kOperation = "CReportOptionDlg::GenSpecReport";
    // Tested before anything is loaded, because the texts are dereferenced further down.
    if (!request.dealerTexts) {
        return std::nullopt;
    }
    std::optional<CXmlDocument> styleSheet =
        LoadSettingDoc(request.installPath, "Handout.xsl", false, sink);
    if (!styleSheet) {
        return std::nullopt;
    }
    const CXmlDocument profile = ProfileCopy(profileText, kOperation);
    std::string html =
        Transform(std::move(*styleSheet), "Handout.xsl", profile, request, kOperation);
    // Goes in before the translation, so a marker inside the table would be translated too.
    ReplaceAll(html, kDealerPlaceholder, DealerTable(*request.dealerTexts));
    TranslateMarkers(html, HandoutMarkers(), request.decimalSeparator);
    // Has to follow the translation: a profile value holding "$#Monitor" would otherwise be taken
    // for a marker and replaced by string 416.
    UnshieldText(html);
    return html;
}

std::optional<std::string> GenOverviewReport(const std::string& profileText,
                                             const SReportRequest& request, IMessageSink& sink) {
    constexpr const char* kOperation = "CReportOptionDlg::GenOverviewReport";
    // Made before the template is loaded, so an unreadable profile raises before a missing
    // template is told. It is not const, as the code and setting texts are written into it.
    CXmlDocument profile = ProfileCopy(profileText, kOperation);
    const std::optional<CXmlDocument> template_ =
        LoadSettingDoc(request.installPath, "Detailed.xsl", false, sink);
    if (!template_) {
        return std::nullopt;
    }
    // The stylesheet only copies what it finds in the profile, so display texts must be in place
    // before Transform. They are added after the shielding and are not shielded by it.
    ReplaceChannelCodes(profile, request.decimalSeparator);
    AddSettingTexts(profile, request.decimalSeparator);
    // The edit works on text: the loaded template is written out, changed and parsed again below,
    // where an edit that broke the XML would be raised.
    const std::string edited =
        EditDetailedStyleSheet(template_->ToString(), request.decimalSeparator);
    CXmlDocument styleSheet;
    XmlEngineError error;
    if (!CXmlDocument::Parse(edited, styleSheet, error)) {
        VELM_RAISE(kMsgFilesNotAvailable, error.Detail(), kOperation);
    }
    std::string html =
        Transform(std::move(styleSheet), "Detailed.xsl", profile, request, kOperation);
    ReplaceRowMarkers(html);
    TranslateMarkers(html, GeneralMarkers(), request.decimalSeparator);
    UnshieldText(html);
    return html;
}

std::optional<SReportResult> GenerateReport(const std::string& profileText,
                                            const SReportRequest& request,
                                            IReportQuestions& questions) {
    std::optional<std::string> html;
    try {
        html = request.kind == EReportKind::CustomerHandout
                   ? GenSpecReport(profileText, request, questions)
                   : GenOverviewReport(profileText, request, questions);
    } catch (const CVelmCPSException& error) {
        // This exception carries its own text for the person; other exceptions get the general
        // message below.
        questions.ShowMessage(error.UserText());
        return std::nullopt;
    } catch (const std::exception&) {
        questions.ShowMessage(LoadString(kMsgFilesNotAvailable));
        return std::nullopt;
    }
    if (!html) {
        return std::nullopt;
    }
    // No code page is passed, so the name is chosen for UTF-8, where each listed language gets its
    // translated title.
    return WriteReportFile(ReportFileName(request.kind, request.language), *html, request,
                           ProfileModel(profileText), questions);
}
