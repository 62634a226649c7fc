// A profile window over a new profile of a template, on a copy of the build's product data in
// a temporary install folder with private settings folders, scripted questions and placeholder
// pages. The install's English help folder holds two test topics.
#pragma once

#include <gtest/gtest.h>

#include <QTreeWidgetItem>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/profile/ProfileWindow.h"
#include "app/tree/VelmCPSTreeView.h"
#include "common/RecordingSink.h"
#include "common/SettingsTestFolders.h"
#include "common/TempInstallation.h"
#include "model/DataItem.h"
#include "model/ProfileDocument.h"
#include "startup/Installation.h"
#include "support/ProfileWindowPages.h"
#include "support/ScriptedQuestions.h"

class CProfileWindowFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A new window over a new profile of model's template.
    CProfileWindow& Open(const std::string& model = "WVD51970");
    // One more window over the same document.
    std::unique_ptr<CProfileWindow> OpenSecond();

    CDataItem Root() { return m_document->RootItem(); }
    CDataItem Channel(int index) { return Root().Child("channels").Child(index); }
    // Sets an attribute without the profile's rules.
    static void Put(const CDataItem& item, const char* attribute, const std::string& value);
    std::string Attribute(const CDataItem& item, const char* attribute);

    CVelmCPSTreeView& Tree() { return m_window->Tree(); }
    // The texts and values of the channel items, in order.
    std::vector<std::string> ChannelTexts();
    std::vector<uint32_t> ChannelValues();
    // The kinds of the root's children, in order.
    std::vector<int> RootChildKinds();
    // The item of kind (and index, for channels); nullptr when the tree has none.
    QTreeWidgetItem* Item(int kind, int index = 0);
    void Select(int kind, int index = 0);

    std::filesystem::path HelpFolder() const;

    CSettingsTestFolders m_folders;
    CTempInstallation m_install{"velm-profile-window"};
    CRecordingSink m_sink;
    std::unique_ptr<CInstallation> m_installation;
    std::unique_ptr<CProfileDocument> m_document;
    CScriptedQuestions m_questions;
    CPlaceholderPageProvider m_pages;
    std::unique_ptr<CProfileWindow> m_window;
};
