// A compiled XSL style sheet of the XSLT engine (libxslt) and its application under the
// program's security preferences: no file is written and no folder made, nothing is read or
// written over the network, and document() reads only files inside the folder the caller names,
// through the same safe parser as every other XML text (no DTD, no entities). Move-only; the
// object owns the compiled sheet and the document it was compiled from.
#pragma once

#include <libxslt/xsltInternals.h>

#include <memory>
#include <string>

#include "core/XmlDocument.h"
#include "core/XmlError.h"

class CXsltStylesheet {
  public:
    CXsltStylesheet() = default;

    // Compiles the style sheet document (taken over whatever the outcome). False with the
    // engine's message in error when it is no valid style sheet; out is left unchanged then.
    // Imports and includes are refused. baseFile: the file the sheet stands for, against which
    // its relative document() addresses resolve ("" for none).
    static bool Compile(CXmlDocument styleSheet, CXsltStylesheet& out, XmlEngineError& error,
                        const std::string& baseFile = {});

    bool IsNull() const { return !m_sheet; }

    // Applies the sheet to input and gives the serialised result as the sheet's xsl:output
    // says. readFolder: the one folder whose files document() may read ("" for none). False
    // with the engine's message in error when the transformation fails or breaks a security
    // rule.
    bool Apply(const CXmlDocument& input, const std::string& readFolder, std::string& output,
               XmlEngineError& error) const;

  private:
    struct SheetDeleter {
        void operator()(xsltStylesheetPtr sheet) const noexcept;
    };
    std::unique_ptr<xsltStylesheet, SheetDeleter> m_sheet;
};
