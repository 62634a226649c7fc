// Report generation: the open profile made into the Customer Handout or the Detailed Report,
// an HTML file in the current language beside its pictures. The one entry point for every front
// end is GenerateReport; the steps are public for the tests and the report window.
//
// How a report is made: the profile text loses its default namespace declaration, the report's
// XSL template of "<install>/Report" is applied to it by the XSLT engine (no file writes, no
// network, documents read from the "Report" folder only), the result gets the dealer table (the
// handout) or its row markers (the detailed report), every "$#" marker becomes its text from the
// string table, and the file is written as UTF-16 with a byte-order mark (WriteReportFile).
#pragma once

#include <optional>
#include <string>

#include "reports/ReportQuestions.h"
#include "reports/ReportTypes.h"

// Makes the report of request.kind from profileText (the UTF-8 XML of the profile root, as
// CProfileDocument::CurrentText gives it) and writes it (ShowReport's file side: the "Report"
// folder, else after question 418 the fallback folder with the pictures copied). Nothing, after
// the message when there is one, when no report was made: dealer texts missing (no message), a
// template missing or broken (315), a profile the engine cannot read (315), neither folder
// writable (420), the fallback refused (no message). Raises nothing.
std::optional<SReportResult> GenerateReport(const std::string& profileText,
                                            const SReportRequest& request,
                                            IReportQuestions& questions);

// The `model` attribute of the profile's `factory_setting` ("" when there is none).
std::string ProfileModel(const std::string& profileText);

// The Customer Handout's HTML text: "Handout.xsl" applied, the dealer table in place of its
// paragraph, the handout markers translated. Nothing when the dealer texts are missing or the
// template cannot be loaded (315 told by the loader). Raises CVelmCPSException (315 for a
// failure of the engine, 134 when no document can be made).
std::optional<std::string> GenSpecReport(const std::string& profileText,
                                         const SReportRequest& request, IMessageSink& sink);
// The Detailed Report's HTML text: the profile copy with its code texts and setting texts,
// "Detailed.xsl" edited and applied, its row markers made "<tr>", the general markers
// translated. Nothing when the template cannot be loaded (315 told). Raises as GenSpecReport.
std::optional<std::string> GenOverviewReport(const std::string& profileText,
                                             const SReportRequest& request, IMessageSink& sink);
