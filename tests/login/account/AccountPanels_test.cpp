// The own-account panels on the login screen against the loopback account
// server: the checks of the rows, register, login and bind in their order with
// the login screen logging in again, the refusals per panel, the change of
// password on both roads, the offline road, and what stays secret.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/info/event/MyEvent.h"
#include "data/record/RecordInfo.h"
#include "engine/controls/TextInput.h"
#include "engine/crypto/MD5.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/FileStorage.h"
#include "engine/storage/LocalRecord.h"
#include "login/LoginFixture.h"
#include "login/account/AccountBtn.h"
#include "login/account/AccountCreatePanel.h"
#include "login/account/AccountInGameCreatePanel.h"
#include "login/account/AccountTextInput.h"
#include "login/account/ChangeAccPswPanel.h"
#include "login/account/UseOldAccPanel.h"
#include "support/Toasts.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/slComponent/PopupManager.h"
#include "ui/LoadingSpinner.h"
#include "ui/PanelShots.h"
#include "ui/SettingPanel.h"

using namespace varnholt;
using vtest::LoopbackServer;

namespace {

// Drives the account panels as a player would: a tap on the account button opens a panel,
// shownPopup() finds it by type, type() fills its rows, and a tap on the action button sends or
// refuses. Which panel opens depends on the account: a remembered name gives UseOldAccPanel, a
// null account without one AccountCreatePanel, anything else AccountInGameCreatePanel. Results are
// read from GameUtils::myInfo(), UrlLoaderService::deviceToken, the local record and the
// credential store. Success and refusal run as tables over all three panels, while the change of
// password, the switching and the offline road have tests of their own.
constexpr const char* kEmail = "lord@example.com";
// Both passwords are nine units long without a space, so they pass the checks of 6 to 16 units.
constexpr const char* kPassword = "Secret-77";
constexpr const char* kNewPassword = "Fresh-88x";

// Returns the first popup of type T, or null if there is none. A base type works too:
// AccountBasePanel matches whichever account panel is open.
template <class T>
std::shared_ptr<T> shownPopup() {
    for (const auto& p : PopupManager::getInstance().popups())
        if (auto t = std::dynamic_pointer_cast<T>(p)) return t;
    return nullptr;
}

// What a player does: the focus, the typing, the focus leaving.
void type(AccountTextInput& row, const std::string& text) {
    // The order matters. Gaining the focus clears the placeholder, and losing it runs the check of
    // the row, so text set without this frame would leave the tips out of date.
    row.input()->setFocus();
    row.input()->setText(text);
    row.input()->clearFocus();
}

// Its tap() hides the one in LoginFixture, so the taps in these tests go through the toast mark.
class AccountPanels : public vtest::LoginFixture {
protected:
    void SetUp() override { LoginFixture::SetUp(); }
    // Every tap marks the toasts: a check after it sees only those that came since.
    template <class T>
    void tap(const std::shared_ptr<T>& button) {
        // Marked before the tap, so a toast raised during the tap itself still counts as new.
        toastMark.take();
        LoginFixture::tap(button);
    }
    // Sees the toasts since the last tap(), not since the start of the test.
    bool toasted(const std::string& text) const { return toastMark.shown(text); }
    vtest::ToastMark toastMark;
    // The login screen online and ready, with our own accounts.
    void readyOnline(bool nullAccount = false) {
        auto reply = nlohmann::json::parse(accountReply());
        // The flag decides between two panels when no account is remembered: 1 leads to the
        // register panel, 0 to the bind panel.
        reply["data"]["isNull"] = nullAccount ? 1 : 0;
        server.on("/acc/Account/login", LoopbackServer::reply(reply.dump()));
        start();
        ASSERT_TRUE(ready());
        ASSERT_TRUE(panel()->accBtn());
    }
    // The account button's tap, and the panel it opened.
    template <class T>
    std::shared_ptr<T> openFromAccountButton() {
        // The popup is looked up right after the tap, without pump(), so the panel has to open
        // within it. If another kind of panel opened, the result is null and the caller's ASSERT
        // stops the test.
        tap(panel()->accBtn());
        return shownPopup<T>();
    }
    // Compared before and after an action to see whether the login screen logged in again.
    std::size_t loginsSent() const { return requestsTo("/acc/Account/login").size(); }
};

}  // namespace

// ---- the checks ----

TEST(AccountChecks, EmailAddresses) {
    // The accepted rows mark the outer limits: letters, digits, "_" and "-" on both sides, parts
    // as short as a single "-", and at least one dot after "@". The refused rows each break one
    // rule, such as a dot at the edge of a side, a second "@", a space or a character outside
    // ASCII.
    struct Case {
        const char* text;
        bool ok;
    } cases[] = {
        {"lord@example.com", true},
        {"a.b@c.d", true},
        {"_lord-1_@mail-box_.x-y", true},
        {"-@-.-", true},
        {"lord@example", false},        // no dot after "@"
        {"lo..rd@example.com", false},  // two dots before "@"
        {"lord@example..com", false},   // two dots after "@"
        {"lord+x@example.com", false},
        {"主公@example.com", false},
        {"lord@例子.com", false},
        {"lord@@example.com", false},
        {"lord@a@example.com", false},
        {"@example.com", false},
        {".lord@example.com", false},
        {"lord.@example.com", false},
        {"lord@.example.com", false},
        {"lord@example.com.", false},
        {"lord @example.com", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(AccountBasePanel::checkEmailFormat(c.text), c.ok) << c.text;
}

// The limits are inclusive: 6 and 16 units pass, 5 and 17 do not. Units are neither bytes nor
// characters: an emoji is four bytes in UTF-8 but two UTF-16 units, so three of them make 6. Both
// texts with spaces have a valid length, 7 and 6, so their tip can come from the spaces alone.
TEST(AccountChecks, PasswordsCountUtf16UnitsAndRefuseSpaces) {
    struct Case {
        std::string text;
        std::string tip;
    } cases[] = {
        {"abcde", AccountBasePanel::TIP_PSW_LENGTH},
        {"abcdef", ""},
        {std::string(16, 'x'), ""},
        {std::string(17, 'x'), AccountBasePanel::TIP_PSW_LENGTH},
        {"abc def", AccountBasePanel::TIP_PSW_SPACE},
        {"密码密码密码", ""},                         // six units
        {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80", ""},  // three emoji: six units
        {"", AccountBasePanel::TIP_PSW_LENGTH},
        {"      ", AccountBasePanel::TIP_PSW_SPACE},
    };
    for (const auto& c : cases) EXPECT_EQ(AccountBasePanel::passwordTip(c.text), c.tip) << c.text;
}

// Follows one password row through its life: untouched, focused, left empty, filled, ended with
// return and closed with its panel.
TEST_F(AccountPanels, RowsShowTheirPlaceholderGreyMaskOnlyTypedTextAndEndOnReturn) {
    readyOnline();
    auto p = openFromAccountButton<AccountInGameCreatePanel>();
    ASSERT_TRUE(p) << "no remembered account and game data on the device: the bind panel";
    auto& psw = *p->pswInput();
    EXPECT_EQ(psw.input()->text(), AccountBasePanel::DEFAULT_PASSWD_TXT);
    EXPECT_EQ(psw.input()->color(), AccountTextInput::DEFAULT_COLOR);
    EXPECT_FALSE(psw.input()->displayAsPassword()) << "the placeholder is never masked";
    // txt() gives the typed text, so the placeholder shown in the input cannot be mistaken for a
    // password.
    EXPECT_EQ(psw.txt(), "");

    tap(psw.area());
    ASSERT_TRUE(psw.input()->hasFocus()) << "a tap anywhere on the row gives the input the focus";
    EXPECT_EQ(psw.input()->text(), "");
    EXPECT_EQ(psw.input()->color(), AccountTextInput::TEXT_COLOR);
    // Masking comes with the focus and goes again when the placeholder returns.
    EXPECT_TRUE(psw.input()->displayAsPassword());
    psw.input()->clearFocus();
    EXPECT_EQ(psw.input()->text(), AccountBasePanel::DEFAULT_PASSWD_TXT) << "nothing typed: the placeholder again";
    EXPECT_FALSE(psw.input()->displayAsPassword());
    // The focus came and went without typing, which must not bring up a tip.
    EXPECT_TRUE(p->pswErrorTip()->text().empty()) << "an untouched row is not checked on focus loss";

    psw.input()->setFocus();
    psw.input()->setText("abc");
    // Stands for the return key. The focus loss it causes runs the check, and the three units of
    // "abc" are below the minimum of 6.
    psw.input()->dispatchEventWith(engine::TextInput::ENTER);
    EXPECT_FALSE(psw.input()->hasFocus()) << "return ends the editing";
    // One star for each typed character.
    EXPECT_EQ(psw.input()->displayedText(), "***");
    EXPECT_EQ(p->pswErrorTip()->text(), AccountBasePanel::TIP_PSW_LENGTH);
    EXPECT_EQ(psw.input()->maxChars(), 50);

    // The tip stands 10 px right of its row, level with its top.
    EXPECT_DOUBLE_EQ(p->pswErrorTip()->x(), psw.x() + AccountTextInput::WIDTH + 10);
    EXPECT_DOUBLE_EQ(p->pswErrorTip()->y(), psw.y());
    // Neighbouring rows stand exactly SPACE apart, measured from top to top.
    EXPECT_DOUBLE_EQ(p->pswInput()->y() - p->nameInput()->y(), AccountBasePanel::SPACE);
    EXPECT_EQ(p->nameInput()->keyboard(), AccountTextInput::KEYBOARD_EMAIL);

    // Closing the panel wipes what was typed.
    std::shared_ptr<engine::TextInput> input = psw.input();
    // The pointer copied above keeps the input alive after the panel is disposed, so its texts can
    // still be read.
    tap(p->backBtn());
    EXPECT_TRUE(p->disposed());
    EXPECT_TRUE(input->text().empty());
    EXPECT_TRUE(input->displayedText().empty());
}

// Works through the register panel with wrong input and expects that no request leaves it,
// whichever row is at fault.
TEST_F(AccountPanels, AnyTipStopsTheActionAndAChangedPasswordUpdatesTheConfirmation) {
    readyOnline(true);
    auto p = openFromAccountButton<AccountCreatePanel>();
    ASSERT_TRUE(p) << "a null account without a remembered e-mail: the register panel";
    // Drops the requests of the login, so that the count at the end covers just what the panel
    // sent.
    server.clearRequests();

    // Untouched rows read as empty: every tip, one toast, nothing sent.
    tap(p->actionBtn());
    EXPECT_EQ(p->nameErrorTip()->text(), AccountBasePanel::TIP_EMAIL);
    EXPECT_EQ(p->pswErrorTip()->text(), AccountBasePanel::TIP_PSW_LENGTH) << "the placeholder reads as empty";
    EXPECT_EQ(p->confirmErrorTip()->text(), AccountBasePanel::TIP_CONFIRM_EMPTY);
    EXPECT_TRUE(toasted(AccountBasePanel::MSG_INPUT_ERROR));
    // No spinner: the action stopped before it began a request.
    EXPECT_FALSE(LoadingSpinner::isShown());

    type(*p->nameInput(), kEmail);
    // The password goes in before the confirmation, which is compared with it when its row loses
    // the focus.
    type(*p->pswInput(), kPassword);
    type(*p->confirmInput(), kPassword);
    EXPECT_TRUE(p->confirmErrorTip()->text().empty());
    // The confirmation still holds the old password, so the tip has to appear without that row
    // being touched again.
    type(*p->pswInput(), "Another-1");
    EXPECT_EQ(p->confirmErrorTip()->text(), AccountBasePanel::TIP_CONFIRM_DIFFERS)
        << "the password's focus loss re-checks the confirmation";
    tap(p->actionBtn());
    EXPECT_TRUE(toasted(AccountBasePanel::MSG_INPUT_ERROR)) << "a toast of its own, not the first tap's";
    // Lets time pass before counting, as a request on its way would otherwise not be seen.
    stage.runtime().advance(100);
    EXPECT_EQ(server.requestCount(), 0u);
    vtest::savePanelShot(stage, "account-create-tips");
}

// Register, login with an existing account and bind: the same success in the
// same order, the login screen logging in again with the new token, and no
// password or digest anywhere but the request and the credential store.
struct SuccessCase {
    const char* name;
    // With the next flag this picks the panel: true and false give register, false and true the
    // login, false and false the bind panel.
    bool nullAccount;
    bool remembered;
    const char* path;
    // Field names in the order they are sent; the vectors are compared as a whole, so a changed
    // order fails too.
    std::vector<std::string> fields;
    std::string toast;
};

// gtest finds this overload by itself and prints the case's name in messages instead of the
// struct's raw bytes.
void PrintTo(const SuccessCase& c, std::ostream* os) { *os << c.name; }

class AccountSuccess : public AccountPanels, public testing::WithParamInterface<SuccessCase> {};

// Checks the order of a success as well as its result: token and account first, then the event,
// then toast and record, and last the new login. The table row supplies the path, fields and
// toast; the rest is the same for the three panels.
TEST_P(AccountSuccess, RemembersTheAccountInOrderAndTheScreenLogsInAgain) {
    const auto& c = GetParam();
    // The digest is what gets sent and stored. Like the password, it is searched for in the traces
    // and files at the end.
    const std::string digest = engine::MD5::hash(kPassword);
    vtest::TraceCapture traces;
    // Differs per case, as in "tok-bind", so the later login can be tied to this reply.
    const std::string token = std::string("tok-") + c.name;
    server.on(c.path, LoopbackServer::reply(ok({{"loginToken", token}})));
    if (c.remembered) {
        // A remembered account that the start-up pre-login refuses.
        engine::LocalRecord record(RecordInfo::RECORD_NAME);
        record.data()[RecordInfo::KEY_ACC] = "old@example.com";
        ASSERT_TRUE(record.flush());
        // Record and credential must both exist before the start, or the start-up would find no
        // account to log in with.
        ASSERT_TRUE(engine::CredentialStore::write(RecordInfo::CREDENTIAL_ENTRY, engine::MD5::hash("old-pass")));
        server.on("/acc/Account/prelogin", LoopbackServer::reply(R"({"status":31})"));
    }
    readyOnline(c.nullAccount);
    if (c.remembered) {
        // The start-up pre-login was refused, so the name is set by hand to make the button open
        // the login panel. The path is then given its good reply for the panel's own request.
        GameUtils::myInfo().accountName = "old@example.com";
        server.on("/acc/Account/prelogin", LoopbackServer::reply(ok({{"loginToken", token}})));
    }
    tap(panel()->accBtn());
    auto p = shownPopup<AccountBasePanel>();
    ASSERT_TRUE(p);
    // Count and device token are noted before the action, because success changes both.
    const auto before = loginsSent();
    const std::string deviceBefore = UrlLoaderService::deviceToken;

    type(*p->nameInput(), kEmail);
    type(*p->pswInput(), kPassword);
    // Not all of these panels have a confirmation row, hence the check for null.
    if (p->confirmInput()) type(*p->confirmInput(), kPassword);

    // What stands when the event is heard: token and account, not yet the toast or the record.
    bool heard = false;
    // The listener holds references to locals of this test, so it is removed further down, as soon
    // as the panel is disposed.
    auto handle = GameUtils::myInfo().addEventListener(MyEvent::ACCOUNT_NAME_CHANGE, [&](engine::Event&) {
        heard = true;
        EXPECT_EQ(UrlLoaderService::deviceToken, token);
        EXPECT_EQ(GameUtils::myInfo().accountName, kEmail);
        EXPECT_EQ(GameUtils::myInfo().accountPsw, digest);
        EXPECT_FALSE(toasted(c.toast));
        engine::LocalRecord record(RecordInfo::RECORD_NAME);
        EXPECT_NE(record.data().value(RecordInfo::KEY_ACC, std::string()), kEmail);
    });
    tap(p->actionBtn());
    // Read before pump(), while the request is still out.
    EXPECT_TRUE(LoadingSpinner::isShown());
    ASSERT_TRUE(pump([&] { return p->disposed(); }));
    GameUtils::myInfo().removeEventListener(handle);
    // Without this the checks inside the listener could be skipped unnoticed.
    EXPECT_TRUE(heard);
    EXPECT_TRUE(toasted(c.toast));
    EXPECT_TRUE(PopupManager::getInstance().popups().empty()) << "the panel closed";

    const auto sent = requestsTo(c.path);
    ASSERT_FALSE(sent.empty());
    // The last request is the panel's own. On the prelogin path the start-up has sent an earlier
    // one.
    const auto& request = sent.back();
    EXPECT_EQ(request.fieldNames(), c.fields);
    EXPECT_EQ(request.field("email"), kEmail);
    EXPECT_EQ(request.field("pwd"), digest) << "the digest in lower-case hex";
    if (std::string(c.name) == "bind") {
        // Bind sends the token the device had before; the reply then replaces it.
        EXPECT_EQ(request.field("devicetoken"), deviceBefore);
    }

    engine::LocalRecord record(RecordInfo::RECORD_NAME);
    EXPECT_EQ(record.data().value(RecordInfo::KEY_ACC, std::string()), kEmail);
    auto stored = engine::CredentialStore::read(RecordInfo::CREDENTIAL_ENTRY);
    ASSERT_TRUE(stored);
    // There are two layers: the outer one tells whether the read worked, the inner one whether an
    // entry exists. A missing entry becomes an empty text and fails the comparison.
    EXPECT_EQ(stored->value_or(""), digest);
    struct stat st {};
    const auto credential = engine::FileStorage::rootDir(engine::Root::Storage) /
                            engine::CredentialStore::relativePath(RecordInfo::CREDENTIAL_ENTRY);
    // The mode below means something only if stat succeeded.
    ASSERT_EQ(::stat(credential.c_str(), &st), 0);
    // The mask removes the file type bits. What is left must be read and write for the owner and
    // nothing for others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // The login screen logs in again with the account's token.
    ASSERT_TRUE(pump([&] { return loginsSent() > before && panel()->isLoadComplete(); }));
    EXPECT_EQ(requestsTo("/acc/Account/login").back().field("devicetoken"), token);
    EXPECT_EQ(panel()->accBtn()->label()->text(), kEmail);

    // The capture was opened before the start, so the lines of the start-up, the request and the
    // repeated login are all searched.
    for (const auto& line : traces.lines()) {
        EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
        EXPECT_EQ(line.find(digest), std::string::npos) << line;
    }
    const auto files = storageText();
    EXPECT_EQ(files.find(kPassword), std::string::npos);
    EXPECT_EQ(files.find(digest), std::string::npos) << "the digest lives in the credential store alone";
}

// The case names become the test names, and the test body compares against "bind", so renaming
// that case would drop its device token check.
INSTANTIATE_TEST_SUITE_P(
    Panels, AccountSuccess,
    testing::Values(SuccessCase{"register", true, false, "/acc/Account/register", {"email", "pwd", "channel"},
                                AccountCreatePanel::MSG_SUCCESS},
                    SuccessCase{"prelogin", false, true, "/acc/Account/prelogin", {"email", "pwd"},
                                UseOldAccPanel::MSG_SUCCESS},
                    SuccessCase{"bind", false, false, "/acc/Account/bind", {"email", "pwd", "channel", "devicetoken"},
                                AccountInGameCreatePanel::MSG_SUCCESS}),
    [](const testing::TestParamInfo<SuccessCase>& info) { return std::string(info.param.name); });

// One refused request: the flags pick the panel as in SuccessCase, and the toast is the exact text
// expected for the status.
struct RefusalCase {
    const char* name;
    bool nullAccount;
    bool remembered;
    const char* path;
    int status;
    std::string toast;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class AccountRefusal : public AccountPanels, public testing::WithParamInterface<RefusalCase> {};

// A refusal must leave things as they were: the panel open with its input, and token, name and
// password digest unchanged.
TEST_P(AccountRefusal, ToastsPerPanelAndKeepsTokenAndAccount) {
    const auto& c = GetParam();
    readyOnline(c.nullAccount);
    // Setting the name in memory is enough to get the login panel; no record or credential is
    // needed here.
    if (c.remembered) GameUtils::myInfo().accountName = "old@example.com";
    // The toast comes from the table and not from the "info" text, which is the same in each case.
    server.on(c.path, LoopbackServer::reply(nlohmann::json{{"status", c.status}, {"info", "no"}}.dump()));
    tap(panel()->accBtn());
    auto p = shownPopup<AccountBasePanel>();
    ASSERT_TRUE(p);
    type(*p->nameInput(), kEmail);
    type(*p->pswInput(), kPassword);
    if (p->confirmInput()) type(*p->confirmInput(), kPassword);
    const std::string deviceBefore = UrlLoaderService::deviceToken;
    const std::string nameBefore = GameUtils::myInfo().accountName;
    tap(p->actionBtn());
    // The reply arrives later, so the toast serves as the sign that the refusal has been handled.
    ASSERT_TRUE(pump([&] { return toasted(c.toast); }));
    EXPECT_FALSE(LoadingSpinner::isShown());
    EXPECT_FALSE(p->disposed()) << "the panel stays open with its inputs";
    EXPECT_EQ(p->nameInput()->txt(), kEmail);
    EXPECT_EQ(UrlLoaderService::deviceToken, deviceBefore);
    EXPECT_EQ(GameUtils::myInfo().accountName, nameBefore);
    // The digest is empty before the attempt and may not be filled by a refused one.
    EXPECT_TRUE(GameUtils::myInfo().accountPsw.empty());
}

// Status 36 has its own text for register and bind, and 49 one for bind. Other statuses there are
// appended to the general text: 12 gives MSG_FAILED followed by "12". The login panel shows one
// fixed text without the number.
INSTANTIATE_TEST_SUITE_P(
    Panels, AccountRefusal,
    testing::Values(
        RefusalCase{"registerInUse", true, false, "/acc/Account/register", 36, AccountCreatePanel::MSG_EMAIL_EXIST},
        RefusalCase{"registerOther", true, false, "/acc/Account/register", 12, AccountCreatePanel::MSG_FAILED + "12"},
        RefusalCase{"prelogin", false, true, "/acc/Account/prelogin", 31, UseOldAccPanel::MSG_FAILED},
        RefusalCase{"bindInUse", false, false, "/acc/Account/bind", 36, AccountInGameCreatePanel::MSG_EMAIL_EXIST},
        RefusalCase{"bindBound", false, false, "/acc/Account/bind", 49, AccountInGameCreatePanel::MSG_ALREADY_BOUND},
        RefusalCase{"bindOther", false, false, "/acc/Account/bind", 50, AccountInGameCreatePanel::MSG_FAILED + "50"}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// Changes the password twice. For the remembered e-mail the new digest replaces the old one and
// the panel just closes; for another address the login panel opens with that address filled in.
TEST_F(AccountPanels, AChangedPasswordIsRememberedForTheRememberedEmailAndLeadsToTheLoginForAnother) {
    readyOnline();
    server.on("/acc/Account/modifyPwd", LoopbackServer::reply(ok(nlohmann::json::object())));
    auto& me = GameUtils::myInfo();
    // Name and digest are set together, as they stand for an account that has logged in before.
    me.accountName = kEmail;
    me.accountPsw = engine::MD5::hash(kPassword);

    // The remembered e-mail: the new digest is remembered, the token stays, no event.
    auto login = openFromAccountButton<UseOldAccPanel>();
    ASSERT_TRUE(login);
    EXPECT_EQ(login->nameInput()->txt(), kEmail) << "filled in with the remembered account";
    tap(login->changePswBtn());
    auto change = shownPopup<ChangeAccPswPanel>();
    ASSERT_TRUE(change);
    // The login panel is disposed when the change panel takes its place, and the e-mail moves over
    // with the player.
    EXPECT_TRUE(login->disposed());
    EXPECT_EQ(change->nameInput()->txt(), kEmail);
    type(*change->pswInput(), kPassword);
    type(*change->newPswInput(), kNewPassword);
    // The first tap is made with the confirmation still empty, to see this panel's own wording of
    // the tip. The second tap, after the row is filled, sends the request.
    tap(change->actionBtn());
    EXPECT_EQ(change->confirmErrorTip()->text(), ChangeAccPswPanel::TIP_CONFIRM_EMPTY_NEW);
    type(*change->confirmInput(), kNewPassword);
    const std::string deviceBefore = UrlLoaderService::deviceToken;
    bool heard = false;
    // Listens for an event that must not come: the account's name stays the same when just its
    // password changes.
    auto handle = me.addEventListener(MyEvent::ACCOUNT_NAME_CHANGE, [&](engine::Event&) { heard = true; });
    tap(change->actionBtn());
    ASSERT_TRUE(pump([&] { return change->disposed(); }));
    me.removeEventListener(handle);
    EXPECT_FALSE(heard);
    EXPECT_TRUE(toasted(ChangeAccPswPanel::MSG_SUCCESS));
    EXPECT_EQ(me.accountPsw, engine::MD5::hash(kNewPassword));
    EXPECT_EQ(UrlLoaderService::deviceToken, deviceBefore);
    auto stored = engine::CredentialStore::read(RecordInfo::CREDENTIAL_ENTRY);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->value_or(""), engine::MD5::hash(kNewPassword));
    // Copied by value, so it does not depend on the list returned for this one statement.
    const auto sent = requestsTo("/acc/Account/modifyPwd").back();
    EXPECT_EQ(sent.fieldNames(), (std::vector<std::string>{"email", "oldPwd", "newPwd"}));
    // Old and new password both travel as digests, in separate fields.
    EXPECT_EQ(sent.field("oldPwd"), engine::MD5::hash(kPassword));
    EXPECT_EQ(sent.field("newPwd"), engine::MD5::hash(kNewPassword));
    EXPECT_TRUE(PopupManager::getInstance().popups().empty());

    // Another e-mail: the remembered credential stays; the login opens filled in.
    auto again = openFromAccountButton<UseOldAccPanel>();
    ASSERT_TRUE(again);
    tap(again->changePswBtn());
    change = shownPopup<ChangeAccPswPanel>();
    ASSERT_TRUE(change);
    // Overwrites the address that was filled in, which turns this into a change for another
    // account.
    type(*change->nameInput(), "other@example.com");
    type(*change->pswInput(), kPassword);
    type(*change->newPswInput(), kNewPassword);
    type(*change->confirmInput(), kNewPassword);
    vtest::savePanelShot(stage, "account-change-password");
    tap(change->actionBtn());
    ASSERT_TRUE(pump([&] { return change->disposed(); }));
    EXPECT_TRUE(toasted(ChangeAccPswPanel::MSG_SUCCESS_OTHER));
    EXPECT_EQ(me.accountPsw, engine::MD5::hash(kNewPassword));
    auto opened = shownPopup<UseOldAccPanel>();
    ASSERT_TRUE(opened);
    // Shows the address just used, not the remembered one.
    EXPECT_EQ(opened->nameInput()->txt(), "other@example.com");
    vtest::savePanelShot(stage, "account-use-old");
}

// Goes from register to login and back, then closes. Each switch must dispose the panel it leaves.
TEST_F(AccountPanels, PanelsSwitchIntoEachOtherOverTheBaseBackground) {
    readyOnline(true);
    auto create = openFromAccountButton<AccountCreatePanel>();
    ASSERT_TRUE(create);
    vtest::savePanelShot(stage, "account-create");
    tap(create->useOldBtn());
    auto login = shownPopup<UseOldAccPanel>();
    ASSERT_TRUE(login);
    EXPECT_TRUE(create->disposed());
    // One popup in the list shows that the register panel was replaced and not merely covered.
    EXPECT_EQ(PopupManager::getInstance().popups().size(), 1u);
    tap(login->createBtn());
    // The pointer now names a new panel; the first one was disposed by the switch.
    create = shownPopup<AccountCreatePanel>();
    ASSERT_TRUE(create);
    EXPECT_TRUE(login->disposed());
    tap(create->backBtn());
    EXPECT_TRUE(PopupManager::getInstance().popups().empty());
    EXPECT_TRUE(panel()->visible()) << "the login screen is there again";
}

// Offline (development builds) the settings' "绑定邮箱" opens the bind panel,
// whose action says that no server answers and sends nothing.
TEST_F(AccountPanels, OfflineTheBindPanelSaysSoAndSendsNothing) {
    // Has to be set before start(), so that the login screen comes up on the offline road.
    ConfigInfo::RELEASE = false;
    start();
    ASSERT_TRUE(ready());
    tap(panel()->settingBtn());
    auto settings = shownPopup<SettingPanel>();
    ASSERT_TRUE(settings);
    // Checked first, because the tap below needs an existing button.
    ASSERT_TRUE(settings->bindBtn());
    tap(settings->bindBtn());
    auto bind = shownPopup<AccountInGameCreatePanel>();
    ASSERT_TRUE(bind);
    // The settings close when the bind panel opens.
    EXPECT_FALSE(shownPopup<SettingPanel>());
    vtest::savePanelShot(stage, "account-bind");
    type(*bind->nameInput(), kEmail);
    type(*bind->pswInput(), kPassword);
    type(*bind->confirmInput(), kPassword);
    // All three rows hold valid input, so the offline toast is what answers here and not the one
    // for input errors.
    tap(bind->actionBtn());
    EXPECT_TRUE(toasted(AccountBasePanel::MSG_OFFLINE));
    EXPECT_FALSE(LoadingSpinner::isShown());
    stage.runtime().advance(100);
    // The request log was not cleared in this test, so zero covers the start of the login screen
    // as well.
    EXPECT_EQ(server.requestCount(), 0u);
    // The panel stays open, as it does after a refusal by the server.
    EXPECT_FALSE(bind->disposed());
}
