// A fresh private temporary folder for a test or benchmark, which owns the object; removed with
// its contents when the object goes.
#pragma once

#include <filesystem>
#include <string>

class CTempFolder {
  public:
    // prefix names the folder for whoever finds one left behind ("velm-cli", "velm-sysfs").
    explicit CTempFolder(const std::string& prefix = "velm-test");
    ~CTempFolder();
    CTempFolder(const CTempFolder&) = delete;
    CTempFolder& operator=(const CTempFolder&) = delete;

    const std::filesystem::path& Root() const { return m_root; }
    // The path of name inside the folder.
    std::string Path(const std::string& name) const { return (m_root / name).string(); }

  private:
    std::filesystem::path m_root;
};
