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
    // A key path leading to a folder opens but cannot be read (EISDIR), as a file would with
    // EIO; a new key could be put in its place, and must not be.
    const std::string target = folder.path() + "elsewhere";
    ASSERT_EQ(0, ::mkdir(target.c_str(), 0700));
    std::string path = folder.path() + SecretStore::kFileName;
    ASSERT_EQ(0, ::symlink(target.c_str(), path.c_str()));
    EXPECT_TRUE(SecretStore::installKeyAt(path).empty());
    struct stat info;
    ASSERT_EQ(0, ::lstat(path.c_str(), &info));
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    ::unlink(path.c_str());
    ::rmdir(target.c_str());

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
