// The rule engine as the data model drives it: start-up failures, calls by name, script
// errors and by-reference results, seen through CDataItem on a real template.
#include <gtest/gtest.h>

#include <functional>

#include "core/StringTable.h"
#include "core/VelmCPSException.h"
#include "model/ScriptCheck.h"
#include "model/ScriptHost.h"
#include "settings/ProductFileReader.h"
#include "support/ModelFixture.h"

namespace {

// Has check judge the script installed at install, as the start-up does.
void JudgeInstalledScript(CScriptCheck& check, const CTempInstall& install) {
    // A failed ASSERT_EQ returns only from this helper, so the calling test goes on. The file is
    // read back through ReadProductTextFile, the reader MakeEnvironment also hands to the model,
    // because a verdict is looked up by the script's text: judging the string given to
    // CTempInstall would miss the prefix added there.
    std::string text;
    ASSERT_EQ(ReadProductTextFile(install.Path() + "/profiletemplate/DataProfile.js", text), 0);
    check.JudgeScript(text);
    EXPECT_TRUE(CScriptCheck::Find(text).has_value());
}

// The members are destroyed in reverse order, so the channel goes first, then the model, and last
// the install folder and the sink that the model's environment points to. Keep this order when
// adding a member.
struct Loaded {
    CRecordingSink sink;
    std::unique_ptr<CTempInstall> install;
    std::unique_ptr<CRadioDataModel> model;
    CDataItem channel;

    explicit Loaded(const std::string& script) {
        install = std::make_unique<CTempInstall>(script);
        model = std::make_unique<CRadioDataModel>(MakeEnvironment(install->Path(), sink));
        // A constructor can't use the ASSERT macros, which return from the function, so a failed
        // load is recorded here and the test still runs on.
        EXPECT_TRUE(model->LoadProfile(TemplatePath("WTR41622"), true));
        channel = model->RootItem().Child("channels").Child(0);
    }
};

}  // namespace

TEST(ScriptHost, EmptyScriptStopsTheStartWith315NotAFatalError) {
    CRecordingSink sink;
    // CTempInstall puts no prefix before an empty script, so DataProfile.js really has no bytes.
    // The load then returns false and tells its reason through the sink; an exception would end
    // this test as a failure.
    CTempInstall install("");
    CRadioDataModel model(MakeEnvironment(install.Path(), sink));
    EXPECT_FALSE(model.LoadProfile(TemplatePath("WTR41622"), true));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0], LoadString(315));
}

TEST(ScriptHost, ScriptThatDoesNotRunRaises137) {
    CRecordingSink sink;
    CTempInstall install("function broken( {");
    CRadioDataModel model(MakeEnvironment(install.Path(), sink));
    try {
        model.LoadProfile(TemplatePath("WTR41622"), true);
        // FAIL records the failure and returns from the test, so the handler below sees only what
        // LoadProfile raised.
        FAIL() << "no exception";
    } catch (const CVelmCPSException& e) {
        EXPECT_EQ(e.MessageId(), 137u);
    }
}

TEST(ScriptHost, MissingFunctionFailsWith131AndNoScriptErrorReport) {
    // A script without any rule function still loads; the gap shows only when a hook is called.
    Loaded loaded("var unrelated = 1;");
    int message = -1, style = -1;
    try {
        loaded.channel.SetAttributeValue("name", QString("ABC"), message, 0, style);
        FAIL() << "no exception";
    } catch (const CVelmCPSException& e) {
        EXPECT_EQ(e.MessageId(), 131u);
        // The trace names the hook, SetAttributeValue, together with element, attribute and value.
        // It doesn't name the script function looked up for this attribute, which is
        // SetChannelName.
        EXPECT_NE(e.Trace().find("function name=SetAttributeValue,Node=channel Attribute=name "
                                 "Value=ABC"),
                  std::string::npos);
    }
    EXPECT_TRUE(loaded.sink.messages.empty());
}

TEST(ScriptHost, EveryHookWithoutItsFunctionRaises131NamingHookAndElement) {
    Loaded loaded("var unrelated = 1;");
    CDataItem channels = loaded.model->RootItem().Child("channels");
    CDataItem frequencies = loaded.model->RootItem().Child("frequencies");
    int message = -1, style = -1;
    // The trace must hold operation as the CDataItem method and failure as the text after the
    // closing bracket. The two can differ: AddNewChild is reported as OnAddNew and
    // CanDeleteFrequency as CanDeleteChild. They are searched for separately, so what stands
    // between them is left open.
    struct Case {
        const char* operation;
        std::function<void()> call;
        const char* failure;
    };
    // The element named is the one handed to the rule: removing row 0 of channels reports
    // Node=channel, the row, while adding reports Node=channels, the table.
    const Case cases[] = {
        {"CanAddChild", [&] { channels.CanAddChild(); },
         "Invoke script function failed\nfunction name=CanAddChild,Node=channels"},
        {"AddNewChild",
         [&] {
             CDataItem added;
             channels.AddNewChild(added);
         },
         "Invoke script function failed\nfunction name=OnAddNew,Node=channels"},
        {"RemoveChildByIndex", [&] { channels.RemoveChildByIndex(0, message, 0, style); },
         "Invoke script function failed\nfunction name=OnDelete,Node=channel"},
        {"CanDeleteChild", [&] { loaded.channel.CanDeleteChild(); },
         "Invoke script function failed\nfunction name=CanDeleteChild,Node=channel"},
        {"AddFrequency", [&] { frequencies.AddFrequency(462562500, 0, 0, 0, message, style); },
         "Error: AddFrequency"},
        {"CanDeleteFrequency", [&] { frequencies.CanDeleteFrequency(1); },
         "Invoke script function failed\nfunction name=CanDeleteChild,Node=frequencies"},
        {"SetFreqAttributeValue",
         [&] { frequencies.SetFreqAttributeValue(0, 462562500u, 0, 0, 0, message, style, 0); },
         "Invoke script function failed\nfunction name=SetFreqAttributeValue,Node=frequencies"},
    };
    // ADD_FAILURE doesn't return, so one hook that raises nothing leaves the remaining cases to be
    // tried.
    for (const Case& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.operation << ": no exception";
        } catch (const CVelmCPSException& e) {
            EXPECT_EQ(e.MessageId(), 131u) << c.operation;
            const std::string where = std::string("(CDataItem::") + c.operation + ":";
            EXPECT_NE(e.Trace().find(where), std::string::npos) << e.Trace();
            EXPECT_NE(e.Trace().find(std::string(") ") + c.failure), std::string::npos)
                << e.Trace();
        }
    }
    EXPECT_EQ(channels.GetChildCount(), loaded.model->RootItem().Child("channels").GetChildCount());
    EXPECT_TRUE(loaded.sink.messages.empty());
}

TEST(ScriptHost, ThrowingFunctionIsReportedOnceThenRaises131) {
    Loaded loaded("function SetChannelName() {\n  throw new Error('no names today');\n}\n");
    int message = 0, style = 0;
    EXPECT_THROW(loaded.channel.SetAttributeValue("name", QString("ABC"), message, 0, style),
                 CVelmCPSException);
    // Unlike a missing function, a throwing one also reaches the sink, and once only. The size is
    // asserted because the next lines index the first message.
    ASSERT_EQ(loaded.sink.messages.size(), 1u);
    EXPECT_EQ(loaded.sink.messages[0].rfind("IActiveScriptSite::OnScriptError()\nLine: 2\n", 0), 0u)
        << loaded.sink.messages[0];
    EXPECT_NE(loaded.sink.messages[0].find("no names today"), std::string::npos);
}

TEST(ScriptHost, ByReferenceValuesAreDeliveredOrLeftZero) {
    Loaded loaded(
        "function SetChannelName(e, a, v, msg, ctx, style) { msg.value = 298; style.value = 48;"
        " return '1'; }\n"
        "function SetChannelCode(e, a, v, msg, ctx, style) { return 1; }\n");
    int message = -1, style = -1;
    EXPECT_EQ(loaded.channel.SetAttributeValue("name", QString("X"), message, 0, style), 1)
        << "a text result is converted to an integer";
    EXPECT_EQ(message, 298);
    EXPECT_EQ(style, 48);
    // SetChannelCode leaves msg and style alone. The variables still hold 298 and 48 from the call
    // before, so the zeros below show that each call overwrites them even when the script sets
    // nothing.
    EXPECT_EQ(loaded.channel.SetAttributeValue("rx_code", 3, message, 0, style), 1);
    EXPECT_EQ(message, 0);
    EXPECT_EQ(style, 0);
}

TEST(ScriptHost, ArgumentsArriveInOrderAndCanDeleteChildTakesOneOrTwo) {
    Loaded loaded(
        "function CanDeleteFrequency(t, i) { return arguments.length === 2 ? (i === 3) :"
        " t.name === 'frequencies'; }\n"
        "function SetChannelCode(e, a, v, msg, ctx, style) {\n"
        "  if (e.name !== 'channel' || a.name !== 'rx_code' || v !== 7 || ctx !== 6) return 1;\n"
        "  a.value = String(v); return 0; }\n");
    CDataItem table = loaded.model->RootItem().Child("frequencies");
    // CanDeleteChild passes the table alone, so the script answers by its name. CanDeleteFrequency
    // calls the same function with the row as second argument, and only row 3 is allowed.
    EXPECT_TRUE(table.CanDeleteChild());
    EXPECT_TRUE(table.CanDeleteFrequency(3));
    EXPECT_FALSE(table.CanDeleteFrequency(2));
    int message = 0, style = 0;
    // The script compares strictly and returns 1 on the first mismatch, so a 0 proves element,
    // attribute, the number 7 and the context 6 all arrived in their places. It then stores the
    // text "7", which is read back as the number.
    EXPECT_EQ(loaded.channel.SetAttributeValue("rx_code", 7, message, 6, style), 0);
    EXPECT_EQ(loaded.channel.GetAttributeValue("rx_code"), QVariant(7));
}

TEST(ScriptHost, ScriptJudgedOnAThreadOfItsOwnIsToldBeforeAnyFaultOfTheProfile) {
    struct Case {
        const char* name;
        std::string profile;
        bool isFile;
    };
    // The second and third profiles have faults of their own. Expecting 137 for them too shows
    // that the script's verdict comes before the profile is looked at.
    const Case cases[] = {
        {"a valid template", TemplatePath("WTR41622"), true},
        {"a profile without factory settings", "<VelmProfile/>", false},
        {"a file that is no profile", "/nonexistent/profile.mrs", true},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A text of its own each time, so that every load waits for a check still running.
        CTempInstall install("\nfunction broken( { // " + std::to_string(round++));
        CScriptCheck check;
        JudgeInstalledScript(check, install);
        CRecordingSink sink;
        CRadioDataModel model(MakeEnvironment(install.Path(), sink));
        EXPECT_EQ(RaisedId([&] { model.LoadProfile(c.profile, c.isFile); }), 137u);
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].rfind("IActiveScriptSite::OnScriptError()\nLine: 2\n", 0), 0u)
            << sink.messages[0];
        EXPECT_TRUE(model.RootItem().IsNull());
    }
}

TEST(ScriptHost, ScriptJudgedOnAThreadOfItsOwnRunsItsRulesFromTheFirstCall) {
    // The extra variable sets this text apart from the other scripts here, so a verdict on one of
    // those can't stand in for it.
    const std::string script =
        "function SetChannelName(e, a, v, msg, ctx, style) { msg.value = 298; return 1; }\n"
        "var judgedOnItsOwnThread = true;\n";
    CTempInstall install(script);
    CScriptCheck check;
    JudgeInstalledScript(check, install);
    // The first model may wait for the verdict, the second finds it: both run the rules.
    for (int i = 0; i < 2; ++i) {
        // Loaded makes an install folder of its own, but the file text is the same as the one
        // judged above, and the text is what a verdict is found by.
        Loaded loaded(script);
        int message = 0, style = 0;
        EXPECT_EQ(loaded.channel.SetAttributeValue("name", QString("X"), message, 0, style), 1);
        EXPECT_EQ(message, 298);
        EXPECT_TRUE(loaded.sink.messages.empty());
    }
}

TEST(ScriptHost, EngineIsAvailable) {
    EXPECT_TRUE(CScriptHost::IsAvailable());
    // The second question goes through a check that has been given no script, so the answer can't
    // depend on a verdict.
    CScriptCheck check;
    EXPECT_TRUE(check.EngineAvailable());
}
