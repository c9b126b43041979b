// A name holds a known file only while it is that very file: a link to it,
// or a file made later with its inode number, is another file.
#include "file_ids.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

class FileIdsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char dir_template[] = "/tmp/file-ids-XXXXXX";
    dir_ = mkdtemp(dir_template);
    folder_ = open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  }
  void TearDown() override {
    close(folder_);
    fs::remove_all(dir_);
  }

  // A new file `name` holding `bytes`, open.
  int Made(const char* name, const std::string& bytes) {
    const int fd = openat(folder_, name, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(write(fd, bytes.data(), bytes.size()), ssize_t(bytes.size()));
    return fd;
  }

  std::string dir_;
  int folder_ = -1;
};

// A file let go and removed: a file made at its name afterwards, even one
// that took its inode number, is not the stamped one, and stays.
TEST_F(FileIdsTest, AStampedFileIsNotAFileMadeLaterWithItsNumber) {
  int fd = Made("frame.png", "frame");
  const KnownFile frame = KnownFile::Stamped(fd);
  ASSERT_TRUE(frame.known());
  EXPECT_EQ(LookAt(folder_, "frame.png", frame), 0);
  const ino_t number = frame.id().inode;
  close(fd);
  ASSERT_EQ(unlinkat(folder_, "frame.png", 0), 0);
  // Files are made until one has the number freed (ext4 and XFS give it
  // out again at once; a filesystem that does not leaves nothing to show).
  bool same_number = false;
  for (int n = 0; n < 200 && !same_number; ++n) {
    const std::string name = "made." + std::to_string(n);
    fd = Made(name.c_str(), "theirs");
    struct stat st;
    same_number = fstat(fd, &st) == 0 && st.st_ino == number;
    close(fd);
    if (same_number) {
      ASSERT_EQ(renameat(folder_, name.c_str(), folder_, "frame.png"), 0);
    }
  }
  if (!same_number) {
    GTEST_SKIP() << "this filesystem gave the number to no new file";
  }
  EXPECT_EQ(LookAt(folder_, "frame.png", frame), kAnotherFile);
  EXPECT_EQ(RemoveIfHolds(folder_, "frame.png", frame), kAnotherFile);
  EXPECT_TRUE(fs::exists(dir_ + "/frame.png"));
}

// A name holds a held file itself, not a link to it and not after it moved;
// a file not known is held by no name, and a removal that finds another
// file leaves it.
TEST_F(FileIdsTest, ANameHoldsTheFileItselfOnly) {
  const int fd = Made("out.png", "new");
  const KnownFile held = KnownFile::Of(fd);
  ASSERT_EQ(symlinkat("out.png", folder_, "link.png"), 0);
  EXPECT_EQ(LookAt(folder_, "out.png", held), 0);
  EXPECT_EQ(LookAt(folder_, "link.png", held), kAnotherFile);
  EXPECT_EQ(LookAt(folder_, "out.png", KnownFile{}), kAnotherFile);
  EXPECT_EQ(LookAt(folder_, "missing.png", held), ENOENT);
  ASSERT_EQ(renameat(folder_, "out.png", folder_, "moved.png"), 0);
  close(Made("out.png", "theirs"));
  EXPECT_EQ(RemoveIfHolds(folder_, "out.png", held), kAnotherFile);
  EXPECT_EQ(RemoveIfHolds(folder_, "missing.png", held), ENOENT);
  EXPECT_TRUE(fs::exists(dir_ + "/out.png"));
  EXPECT_EQ(RemoveIfHolds(folder_, "moved.png", held), 0);
  EXPECT_FALSE(fs::exists(dir_ + "/moved.png"));
  close(fd);
}

}  // namespace
