// The login memory in the key-value store: every key written by save and
// read back afresh, the password only ever stored sealed, and the last-login
// list's order and limit.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "LoginFixture.h"
#include "engine/base/Log.h"
#include "engine/platform/SecretStore.h"
#include "ui/loagin/CQStoredPassword.h"

namespace logintest {
namespace {

using LoginStoreTest = LoginFixture;

TEST_F(LoginStoreTest, AFirstRunHasEveryDefault) {
    // Absent reads as -1 here because 0 is a value that can be stored; the other numbers below
    // read as 0 when absent.
    EXPECT_EQ(data()->getMachineCode(), -1);
    EXPECT_EQ(data()->getLastServerAreaId(), 0);
    EXPECT_EQ(data()->getLastCompanyCode(), 0);
    EXPECT_EQ(data()->getLastMachineCode(), 0);
    EXPECT_EQ(data()->getGuideProcess(), 0);
    EXPECT_EQ(data()->getAccountName(), "");
    EXPECT_EQ(data()->getPassword(), "");
    EXPECT_EQ(data()->getLastPlayerName(), "");
    EXPECT_TRUE(data()->getLastLoginServiceIds().empty());
}

TEST_F(LoginStoreTest, SaveWritesEveryKeyAndAFreshReadGivesThemBack) {
    CQDataGlobal* login = data();
    login->setAccountName("hero01");
    login->setPassword("pass42");
    login->setDispatchIP("10.0.0.1");
    login->setDispatchPort("9000");
    login->setLastGroupName("east");
    login->setLastServerAreaId(12);
    login->setLastServerId("s7");
    login->setLastPlayerName("Ayla");
    login->setLastCompanyCode(3);
    login->setLastMachineCode(4);
    login->setGuideProcess(9);
    login->setAreaCode("a1");
    login->setMachineCode(0);
    // The single last id and the list are separate values with separate keys, and both are checked
    // after the fresh read.
    login->setLastLoginServiceId("77");
    login->addLastLoginServiceId("5");
    login->addLastLoginServiceId("77");
    login->save();

    // What a new run finds, whatever this one held meanwhile.
    login->logoutAccountClear();
    // These values are never saved. Without them the old ones would still be in memory, and a read
    // that did nothing would pass the checks below.
    login->setLastGroupName("x");
    login->setLastServerAreaId(-5);
    login->setMachineCode(-1);
    login->setGuideProcess(0);
    // The login pointer taken at the start stays in use afterwards: the store is read again into
    // the same object.
    reopenStore();
    EXPECT_EQ(login->getAccountName(), "hero01");
    EXPECT_EQ(login->getPassword(), "pass42");
    EXPECT_EQ(login->getDispatchIP(), "10.0.0.1");
    EXPECT_EQ(login->getDispatchPort(), "9000");
    EXPECT_EQ(login->getLastGroupName(), "east");
    EXPECT_EQ(login->getLastServerAreaId(), 12);
    EXPECT_EQ(login->getLastServerId(), "s7");
    EXPECT_EQ(login->getLastPlayerName(), "Ayla");
    EXPECT_EQ(login->getLastCompanyCode(), 3);
    EXPECT_EQ(login->getLastMachineCode(), 4);
    EXPECT_EQ(login->getGuideProcess(), 9);
    EXPECT_EQ(login->getAreaCode(), "a1");
    EXPECT_EQ(login->getMachineCode(), 0);  // a stored 0 is not the absent -1
    EXPECT_EQ(login->getLastLoginServiceId(), "77");
    EXPECT_EQ(login->getLastLoginServiceIds(), (std::vector<std::string>{"5", "77"}));
    // The list is kept as one comma-joined string with the newest id last.
    EXPECT_EQ(store().getStringForKey("lastLoginServiceIds"), "5,77");
}

TEST_F(LoginStoreTest, ThePasswordIsStoredOnlySealedAndFreshEachTime) {
    engine::LogCapture log;
    data()->setPassword("pass42");
    data()->save();
    const std::string first = store().getStringForKey("password");
    // Nothing changed since the first save, yet the stored text must differ. Comparing two stored
    // values therefore cannot tell whether the password is the same.
    data()->save();
    const std::string second = store().getStringForKey("password");
    EXPECT_TRUE(CQStoredPassword::isProtected(first));
    EXPECT_EQ(first.find("pass42"), std::string::npos);
    EXPECT_NE(first, second);
    reopenStore();
    EXPECT_EQ(data()->getPassword(), "pass42");
    EXPECT_FALSE(log.contains("pass42"));

    // An old plain value is read as it stands and sealed by the next save.
    store().setStringForKey("password", "oldplain7");
    // The read has to come before the next save, which would otherwise write pass42 from memory
    // over the plain value.
    reopenStore();
    EXPECT_EQ(data()->getPassword(), "oldplain7");
    data()->save();
    EXPECT_TRUE(CQStoredPassword::isProtected(store().getStringForKey("password")));
    reopenStore();
    EXPECT_EQ(data()->getPassword(), "oldplain7");
    EXPECT_FALSE(log.contains("oldplain7"));
}

TEST_F(LoginStoreTest, DamagedSealsAndSealsOfAnotherInstallKeyReadEmpty) {
    data()->setPassword("pass42");
    data()->save();
    const std::string sealed = store().getStringForKey("password");
    // Three kinds of damage: the marker with an unusable body, a seal cut to its first 20
    // characters, and a whole seal with two characters too many. Each must read as empty and not
    // be taken for an old plain password.
    for (const std::string& damaged : {std::string("enc1:????"), sealed.substr(0, 20), sealed + "=="}) {
        store().setStringForKey("password", damaged);
        reopenStore();
        EXPECT_EQ(data()->getPassword(), "") << damaged;
    }
    // Another install: a new key file.
    store().setStringForKey("password", sealed);
    const std::string keyPath = engine::Files::getInstance().getWritablePath() + engine::SecretStore::kFileName;
    // The removal must succeed, or the old key would open the seal. The undamaged seal was put
    // back just before, so the missing key alone accounts for the empty result.
    ASSERT_EQ(std::remove(keyPath.c_str()), 0);
    reopenStore();
    EXPECT_EQ(data()->getPassword(), "");
}

TEST_F(LoginStoreTest, AnUnreadableInstallKeyLeavesTheStoredPasswordForLater) {
    data()->setAccountName("hero01");
    data()->setPassword("pass42");
    data()->save();
    const std::string sealed = store().getStringForKey("password");
    const std::string keyPath = engine::Files::getInstance().getWritablePath() + engine::SecretStore::kFileName;
    const std::string aside = keyPath + ".aside";
    // The key file cannot be read for a while: a folder stands where it was.
    ASSERT_EQ(std::rename(keyPath.c_str(), aside.c_str()), 0);
    // A folder at the key's path makes reading it as a file fail, while the real key stays intact
    // under its other name.
    ASSERT_EQ(::mkdir(keyPath.c_str(), 0700), 0);
    reopenStore();
    EXPECT_EQ(data()->getPassword(), "");  // the login asks for it
    // The password in memory is empty now. Writing that out would destroy a seal that the
    // returning key can still open, so save must leave the stored value alone.
    data()->save();
    EXPECT_EQ(store().getStringForKey("password"), sealed);
    ::rmdir(keyPath.c_str());
    // The folder has to be gone first, since a file cannot be renamed onto a directory.
    ASSERT_EQ(std::rename(aside.c_str(), keyPath.c_str()), 0);
    reopenStore();
    EXPECT_EQ(data()->getPassword(), "pass42");
}

TEST_F(LoginStoreTest, WithoutAnInstallKeyNoPasswordIsStored) {
    // A folder where the key file should be: no key can be read or made.
    const std::string keyPath = engine::Files::getInstance().getWritablePath() + engine::SecretStore::kFileName;
    // mkdir fails when something already has that name, so this also proves that no key file had
    // been made before the first save.
    ASSERT_EQ(::mkdir(keyPath.c_str(), 0700), 0);
    data()->setAccountName("hero01");
    data()->setPassword("pass42");
    data()->save();
    // The fallback "unset" tells a missing entry from an empty one: save does write the key, with
    // nothing in it, and still stores the account name.
    EXPECT_EQ(store().getStringForKey("password", "unset"), "");
    EXPECT_EQ(store().getStringForKey("accountname"), "hero01");
    std::ifstream file(store().getFilePath());
    // Searches the raw file and not just the one entry, so the password under some other key would
    // be found too. The extra parentheses keep the line from being read as a function declaration.
    std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content.find("pass42"), std::string::npos);
    ::rmdir(keyPath.c_str());
}

TEST_F(LoginStoreTest, TheLastLoginListMovesRepeatsToTheEndAndDropsTheOldest) {
    struct Case {
        std::string stored;
        std::string added;
        std::vector<std::string> after;
    };
    // Adding 11 to five ids drops the 1, while adding 5 again only moves it to the end, where it
    // already was. The row with seven ids stays at seven after adding 8, so an addition drops one
    // entry at most and does not shorten a long list to five. An empty stored string loads as no
    // entries, not as one empty entry.
    const Case cases[] = {
        {"3,5,7,9", "7", {"3", "5", "9", "7"}},
        {"1,2,3,4,5", "11", {"2", "3", "4", "5", "11"}},
        {"1,2,3,4,5", "5", {"1", "2", "3", "4", "5"}},
        {"4,,6", "8", {"4", "", "6", "8"}},  // two commas give an empty entry
        {"1,2,3,4,5,6,7", "8", {"2", "3", "4", "5", "6", "7", "8"}},  // loading does not trim
        {"", "1", {"1"}},
    };
    for (const Case& c : cases) {
        // Clearing must come before the row's list is stored, because it empties the stored list
        // as well as the one in memory.
        data()->clearUserDefault();
        store().setStringForKey("lastLoginServiceIds", c.stored);
        data()->loadLastLoginServiceIds();
        data()->addLastLoginServiceId(c.added);
        EXPECT_EQ(data()->getLastLoginServiceIds(), c.after) << c.stored << " + " << c.added;
    }
}

TEST_F(LoginStoreTest, ClearingKeepsTheGuideStepAndLogoutWaitsForTheNextSave) {
    CQDataGlobal* login = data();
    login->setAccountName("hero01");
    login->setPassword("pass42");
    login->setLastServerAreaId(12);
    login->setGuideProcess(9);
    login->setAreaCode("a1");
    login->setMachineCode(6);
    login->addLastLoginServiceId("5");
    login->save();

    // Logging out changes memory only; the stored account stays until a save overwrites it.
    login->logoutAccountClear();
    EXPECT_EQ(login->getAccountName(), "");
    EXPECT_EQ(store().getStringForKey("accountname"), "hero01");

    // Unlike the logout, this reaches the store without a save: the fresh read that follows finds
    // the account, password, area id and list gone.
    login->clearUserDefault();
    reopenStore();
    EXPECT_EQ(login->getAccountName(), "");
    EXPECT_EQ(login->getPassword(), "");
    EXPECT_EQ(login->getLastServerAreaId(), 0);
    EXPECT_TRUE(login->getLastLoginServiceIds().empty());
    // The guide step, area code and machine code outlive the clearing, so code that needs them
    // reset has to do it separately.
    EXPECT_EQ(login->getGuideProcess(), 9);
    EXPECT_EQ(login->getAreaCode(), "a1");
    EXPECT_EQ(login->getMachineCode(), 6);
}

}  // namespace
}  // namespace logintest
