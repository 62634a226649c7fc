// Test helpers for the profile data model: the product data of the repository, a recording
// message sink, a masked-file reader, and temporary install folders with a script of the test.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/ProductData.h"
#include "common/RecordingSink.h"
#include "model/ModelEnvironment.h"
#include "model/RadioDataModel.h"


// The repository's productdata folder (holds profiletemplate/).
std::string TemplatePath(const std::string& model);
// The product-file reader (plain or masked, 8-bit or UTF-16), as the application passes it.
int ReadTestTextFile(const std::string& path, std::string& text);
std::string ReadAll(const std::string& path);

// A temporary install folder whose profiletemplate holds the real schema and the given rule
// script; removed with the object.
class CTempInstall {
  public:
    explicit CTempInstall(const std::string& script);
    ~CTempInstall();
    const std::string& Path() const { return m_path; }

  private:
    std::string m_path;
};

// Runs action: the message id of the CVelmCPSException it raised, 0 when none; the
// exception's trace goes to trace when one is given.
uint32_t RaisedId(const std::function<void()>& action, std::string* trace = nullptr);

CModelEnvironment MakeEnvironment(const std::string& installPath, IMessageSink& sink,
                                  const CXmlDocument* upgrade = nullptr,
                                  const std::string& region = "NorthAmerica");
