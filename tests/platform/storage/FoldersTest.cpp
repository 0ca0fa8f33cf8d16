#include "platform/storage/Folders.h"
#include "platform/storage/Files.h"

#include <gmock/gmock.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

namespace {

/// Sets an environment variable, or clears it for none, until the end of the scope.
class Setting {
public:
    Setting(const char* variableName, std::optional<std::string> value) : name(variableName) {
        if (const char* old = std::getenv(name)) before = old;
        Put(value);
    }
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;
    ~Setting() { Put(before); }

private:
    void Put(const std::optional<std::string>& value) const {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

    const char* name;
    std::optional<std::string> before;
};

TEST(Folders, UserDataLiesInTheHomeFolderOfTheUserDatabaseWhenHomeIsNotSetOrNotAFolder) {
    const std::filesystem::path home = getpwuid(getuid())->pw_dir;
    const Setting noData("XDG_DATA_HOME", std::nullopt);
    for (const std::optional<std::string>& given : {std::optional<std::string>(), {""}, {"relative"}}) {
        const Setting setting("HOME", given);
        EXPECT_EQ(Folders::UserData("toffee-trail"), home / ".local/share/toffee-trail") << given.value_or("unset");
    }
    const Setting elsewhere("HOME", "/elsewhere");
    EXPECT_EQ(Folders::UserData("toffee-trail"), "/elsewhere/.local/share/toffee-trail");
    const Setting chosen("XDG_DATA_HOME", "/chosen");
    EXPECT_EQ(Folders::UserData("toffee-trail"), "/chosen/toffee-trail");
}

TEST(FolderLock, IsHeldByOneAtATimeAndLetGoWithItsHolder) {
    const TemporaryFolder folder;
    const auto data = folder.Path() / "new" / "data";
    {
        const FolderLock first(data);
        EXPECT_FALSE(first.InUse());
        EXPECT_EQ(first.Fault(), std::nullopt);
        const FolderLock second(data);
        EXPECT_TRUE(second.InUse());
        EXPECT_EQ(second.Fault(), std::nullopt);
    }
    EXPECT_FALSE(FolderLock(data).InUse());
}

TEST(FolderLock, AFolderThatCannotBeWrittenIsNotInUseAndSaysWhy) {
    const TemporaryFolder folder;
    Files::Write(folder.Path() / "file", "");
    const FolderLock lock(folder.Path() / "file");
    EXPECT_FALSE(lock.InUse());
    ASSERT_TRUE(lock.Fault());
    EXPECT_THAT(*lock.Fault(), testing::HasSubstr((folder.Path() / "file").string()));
}

} // namespace
