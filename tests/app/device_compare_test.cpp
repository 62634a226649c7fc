// Device > Compare with Radio: the simulated radio read into no profile and what differs from it
// to the open profile listed, the page's pending edit taken first; nothing when no profile is
// open.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/AppStringIds.h"
#include "common/ProfileText.h"
#include "core/MessageFormat.h"
#include "core/StringTable.h"
#include "support/DeviceBench.h"

TEST(DeviceCompare, TheRadioAgainstTheOpenProfile) {
    SDeviceBench bench("");
    bench.ConfirmTransfers();
    bench.controller->Start();
    ASSERT_TRUE(SDeviceBench::WaitUntil([&] { return bench.controller->CanOperate(); }));

    bench.controller->CompareWithRadio();
    EXPECT_EQ(bench.documents.commits, 0);
    EXPECT_TRUE(bench.questions.messages.empty());

    // The radio as read, then the same with a longer transmit timeout.
    bench.controller->Read();
    ASSERT_EQ(bench.documents.adopted.size(), 1u);
    const std::string radio = bench.documents.adopted[0]->CurrentText();
    for (const auto& [text, expected] : std::vector<std::pair<std::string, std::string>>{
             {radio, LoadString(kStrNoDifferences)},
             {Replaced(radio, "timeoutTimer=\"60\"", "timeoutTimer=\"180\""),
              "General settings: Transmit Timeout Timer (Sec.) 60 -> 180"},
         }) {
        ASSERT_TRUE(SDeviceBench::WaitUntil([&] { return bench.controller->CanOperate(); }));
        bench.documents.active = bench.Document(text);
        const int commits = bench.documents.commits;
        bench.questions.messages.clear();
        bench.controller->CompareWithRadio();
        EXPECT_EQ(bench.documents.commits, commits + 1);
        ASSERT_EQ(bench.questions.messages.size(), 1u);
        EXPECT_EQ(
            bench.questions.messages[0],
            FormatMessage(
                kStrRadioDifferencesTitle,
                {std::filesystem::path(bench.documents.active->PathName()).filename().string()}) +
                "\n" + expected);
    }
    EXPECT_EQ(bench.documents.adopted.size(), 1u);
    bench.controller->Stop();
}
