#include "engine/platform/SecretStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/engine/platform/TempFolder.h"

using namespace engine;

namespace {

TEST(SecretStore, InstallKeyIsMadeOnceInAnOwnerOnlyFile) {
    enginetest::TempFolder folder;
    std::string path = folder.path() + "files/" + SecretStore::kFileName;
    std::vector<unsigned char> key = SecretStore::installKeyAt(path);
    ASSERT_EQ(SecretStore::kKeySize, key.size());
    EXPECT_NE(std::vector<unsigned char>(SecretStore::kKeySize, 0), key);
    EXPECT_EQ(key, SecretStore::installKeyAt(path));

    struct stat info;
    ASSERT_EQ(0, ::stat(path.c_str(), &info));
    EXPECT_EQ(0600u, info.st_mode & 0777);
    EXPECT_EQ(static_cast<off_t>(SecretStore::kKeySize), info.st_size);

    // Another install has another key.
    EXPECT_NE(key, SecretStore::installKeyAt(folder.path() + "other.key"));
}

TEST(SecretStore, AKeyFileOfTheWrongSizeIsReplaced) {
    enginetest::TempFolder folder;
    std::string path = folder.write("install.key", "short");
    std::vector<unsigned char> key = SecretStore::installKeyAt(path);
    ASSERT_EQ(SecretStore::kKeySize, key.size());
    EXPECT_EQ(key, SecretStore::installKeyAt(path));
}

TEST(SecretStore, AKeyFileThatCannotBeReadIsAnErrorAndStaysAsItIs) {
    enginetest::TempFolder folder;
    // A folder at the key's path opens but cannot be read (EISDIR), as a file would with EIO.
    std::string path = folder.path() + SecretStore::kFileName;
    ASSERT_EQ(0, ::mkdir(path.c_str(), 0700));
    EXPECT_TRUE(SecretStore::installKeyAt(path).empty());
    struct stat info;
    ASSERT_EQ(0, ::stat(path.c_str(), &info));
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    ::rmdir(path.c_str());

    // A key that comes back readable is the same key as before.
    std::string kept = folder.path() + "kept.key";
    std::vector<unsigned char> key = SecretStore::installKeyAt(kept);
    ASSERT_EQ(0, ::chmod(kept.c_str(), 0));
    if (::geteuid() != 0) {
        EXPECT_TRUE(SecretStore::installKeyAt(kept).empty());  // EACCES
    }
    ASSERT_EQ(0, ::chmod(kept.c_str(), 0600));
    EXPECT_EQ(key, SecretStore::installKeyAt(kept));
}

}  // namespace
