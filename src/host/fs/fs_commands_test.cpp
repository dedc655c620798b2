/*
 * Runs the fs commands against real files in a temporary tree that holds one folder inside the
 * scope and a sibling outside it. A test gives a command name with JSON arguments, or a path
 * header with a body for writes; the fixture finds and runs the command, and the test checks the
 * returned value, the exception's text or the disk. Refusal texts are compared whole, so rewording
 * a message breaks tests here.
 */
#include "host/fs/fs_commands.h"

#include "core/testing/temp_dir.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <iterator>

namespace quor {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps NUL and 0xFF bytes exact. A file that cannot be opened reads as "", the same
// as an empty one.
std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void put(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

// Lowers the largest file this process may write, so a write fails part-way with EFBIG the
// way a full disk would fail it with ENOSPC, even for root.
class FileSizeLimit {
 public:
  // Lowers the soft limit alone: the hard limit stays, so the destructor can raise the soft one
  // again without privileges.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit lowered = old_;
    lowered.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lowered);
    // The kernel sends SIGXFSZ for a write past the limit, and its default action ends the
    // process; with the signal ignored, the write fails with EFBIG instead.
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
  }
  // The limit goes back first, so the old signal action is not in force while the low limit still
  // holds.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, old_handler_);
  }

 private:
  rlimit old_{};
  void (*old_handler_)(int) = nullptr;
};

class FsCommandsTest : public ::testing::Test {
 protected:
  FsCommandsTest()
      : app_(root_.path() / "com.quor.desktop"),
        outside_(root_.path() / "Downloads"),
        scope_(app_),
        set_(fs_commands(scope_)) {
    fs::create_directories(app_ / "documents");
    fs::create_directories(outside_);
  }

  // Args gets the name with "plugin:fs|" in front, the form that the argument refusals quote.
  Answer call(const std::string& name, Json args, std::map<std::string, std::string> headers = {},
              Bytes body = {}) {
    const Command* command = set_.find(name);
    if (command == nullptr) throw std::logic_error("no command " + name);
    return command->run(
        {Args("plugin:fs|" + name, std::move(args)), std::move(body), std::move(headers)});
  }

  std::string refusal(const std::string& name, Json args,
                      std::map<std::string, std::string> headers = {}) {
    try {
      call(name, std::move(args), std::move(headers));
    } catch (const std::exception& e) {
      return e.what();
    }
    // A command that wrongly succeeds yields this text, which matches no expected refusal, so the
    // comparison fails.
    return "(no refusal)";
  }

  // The path goes into the header unescaped and the write commands decode percent sequences there,
  // so `file` must not contain a literal "%XX".
  Answer write_raw(const fs::path& file, const std::string& bytes, std::string options = "") {
    std::map<std::string, std::string> headers{{"content-type", "application/octet-stream"},
                                               {"path", file.string()}};
    if (!options.empty()) headers["options"] = options;
    return call("write_file", Json::object(), headers, Bytes(bytes.begin(), bytes.end()));
  }

  std::string read(const fs::path& file) {
    Bytes bytes = std::get<Bytes>(call("read_file", {{"path", file.string()}}));
    return std::string(bytes.begin(), bytes.end());
  }

  // Members are initialised in this order: root_ has to exist before the paths under it, and
  // scope_ before set_ is built from it.
  testing::TempDir root_;
  fs::path app_;
  fs::path outside_;
  FileScope scope_;
  CommandSet set_;
};

TEST_F(FsCommandsTest, PathRefusals) {
  // The file exists, so its refusals cannot come from a missing file. Through "escape" its path
  // reads as inside app_ but resolves to outside_, and the refusal quotes the path as named.
  put(outside_ / "x.csv", "a");
  fs::create_directory_symlink(outside_, app_ / "escape");
  const std::string traversal =
      "invalid args `path` for command `plugin:fs|read_file`: cannot traverse directory, "
      "rewrite the path without the use of `../`";
  // The "documents" row passes the scope test and opens, then fails on reading, hence its "failed
  // to read" text where the missing file has "failed to open".
  struct Case {
    std::string path;
    std::string text;
  } cases[] = {
      {(outside_ / "x.csv").string(), "forbidden path: " + (outside_ / "x.csv").string()},
      {"x.csv", "forbidden path: x.csv"},
      {(app_ / "escape" / "x.csv").string(),
       "forbidden path: " + (app_ / "escape" / "x.csv").string()},
      // Folding the ".." would land inside the scope; the component is refused all the same.
      {(app_ / "documents" / ".." / "x").string(), traversal},
      {"file://" + (app_ / ".." / "Downloads" / "x.csv").string(), traversal},
      {"file://server/share/x.csv",
       "invalid args `path` for command `plugin:fs|read_file`: the file URL names another host: "
       "server"},
      {(app_ / "missing.csv").string(),
       "failed to open file at path: " + (app_ / "missing.csv").string() +
           " with error: No such file or directory"},
      {(app_ / "documents").string(),
       "failed to read file as text at path: " + (app_ / "documents").string() +
           " with error: Is a directory"},
  };
  for (const Case& c : cases) EXPECT_EQ(refusal("read_file", {{"path", c.path}}), c.text) << c.path;
  EXPECT_EQ(refusal("read_file", Json::object()),
            "command plugin:fs|read_file missing required key path");
}

TEST_F(FsCommandsTest, APickedFileOutsideBecomesReadable) {
  fs::path picked = outside_ / "my statement.csv";
  put(picked, "date,amount\n");
  EXPECT_EQ(refusal("read_text_file", {{"path", picked.string()}}),
            "forbidden path: " + picked.string());
  // Granted after set_ was built, the file must still become readable through it, with no new
  // command set.
  scope_.allow_file(picked);
  EXPECT_EQ(read(picked), "date,amount\n");
  Bytes by_url = std::get<Bytes>(
      call("read_text_file", {{"path", "file://" + outside_.string() + "/my%20statement.csv"}}));
  EXPECT_EQ(std::string(by_url.begin(), by_url.end()), "date,amount\n");
}

TEST_F(FsCommandsTest, FoldersExistStatAndRemove) {
  fs::path documents = app_ / "documents";
  EXPECT_EQ(std::get<Json>(call("exists", {{"path", (app_ / "nothing").string()}})), false);
  EXPECT_EQ(std::get<Json>(call("exists", {{"path", documents.string()}})), true);

  Json recursive = {{"path", documents.string()}, {"options", {{"recursive", true}}}};
  EXPECT_EQ(std::get<Json>(call("mkdir", recursive)), nullptr);
  EXPECT_EQ(
      refusal("mkdir", {{"path", documents.string()}}),
      "failed to create directory at path: " + documents.string() + " with error: File exists");
  EXPECT_EQ(refusal("mkdir", {{"path", (app_ / "a" / "b").string()}}),
            "failed to create directory at path: " + (app_ / "a" / "b").string() +
                " with error: No such file or directory");
  call("mkdir", {{"path", (app_ / "a" / "b").string()}, {"options", {{"recursive", true}}}});
  EXPECT_TRUE(fs::is_directory(app_ / "a" / "b"));

  // Five bytes give the size checked below, and the file keeps the folder from being empty, which
  // is what makes the plain remove fail.
  put(documents / "1-receipt.pdf", "12345");
  Json stat = std::get<Json>(call("stat", {{"path", (documents / "1-receipt.pdf").string()}}));
  EXPECT_EQ(stat["size"], 5);
  EXPECT_EQ(stat["isFile"], true);
  EXPECT_EQ(stat["isDirectory"], false);
  EXPECT_EQ(stat["readonly"], false);
  EXPECT_TRUE(stat["mtime"].is_number_integer());
  EXPECT_EQ(refusal("stat", {{"path", (app_ / "gone").string()}}),
            "failed to get metadata of path: " + (app_ / "gone").string() +
                " with error: No such file or directory");

  EXPECT_EQ(refusal("remove", {{"path", documents.string()}}),
            "failed to remove path: " + documents.string() + " with error: Directory not empty");
  call("remove", {{"path", documents.string()}, {"options", {{"recursive", true}}}});
  EXPECT_FALSE(fs::exists(documents));
}

TEST_F(FsCommandsTest, RemovingALinkLeavesItsTarget) {
  put(app_ / "kept.txt", "kept");
  fs::create_symlink(app_ / "kept.txt", app_ / "link.txt");
  // Were the link followed, kept.txt would go and link.txt would stay as a dangling link, failing
  // both checks.
  call("remove", {{"path", (app_ / "link.txt").string()}});
  EXPECT_FALSE(fs::is_symlink(app_ / "link.txt"));
  EXPECT_EQ(contents(app_ / "kept.txt"), "kept");
}

TEST_F(FsCommandsTest, WritesFromARawBodyOrAJsonByteArray) {
  fs::path file = app_ / "backup 1.quor";
  std::map<std::string, std::string> headers{{"path", app_.string() + "/backup%201.quor"}};
  // 104 and 105 are the bytes of "hi", and the "%20" in the header must decode to the space in the
  // file's name.
  call("write_text_file", Json::array({104, 105}), headers);
  EXPECT_EQ(contents(file), "hi");

  // The explicit length of 2 keeps the leading NUL from ending the string at once.
  write_raw(file, std::string("\0\xff", 2));
  EXPECT_EQ(contents(file), std::string("\0\xff", 2));
  write_raw(file, "!", R"({"append":true})");
  EXPECT_EQ(contents(file), std::string("\0\xff!", 3));
  // Options that do not parse count as none, so this write replaces the three bytes instead of
  // adding to them.
  write_raw(file, "ignored options", "not json");
  EXPECT_EQ(contents(file), "ignored options");
}

TEST_F(FsCommandsTest, WriteRefusals) {
  const std::string file = (app_ / "x.txt").string();
  // The bodies are valid except in the two "unexpected invoke body" rows: an object is no byte
  // array, and 256 is one more than a byte holds. "%FF" decodes to a single byte that is not
  // UTF-8.
  struct Case {
    std::map<std::string, std::string> headers;
    Json body;
    std::string text;
  } cases[] = {
      {{}, Json::array(), "missing file path"},
      {{{"path", app_.string() + "/%FF.txt"}}, Json::array(), "path is not a valid UTF-8"},
      {{{"path", app_.string() + "/documents/../../x"}},
       Json::array(),
       "cannot traverse directory, rewrite the path without the use of `../`"},
      {{{"path", (outside_ / "x").string()}},
       Json::array(),
       "forbidden path: " + (outside_ / "x").string()},
      {{{"path", file}}, Json::object(), "unexpected invoke body"},
      {{{"path", file}}, Json::array({1, 256}), "unexpected invoke body"},
      {{{"path", file}, {"options", R"({"create":false})"}},
       Json::array(),
       "failed to open file at path: " + file + " with error: No such file or directory"},
  };
  for (const Case& c : cases) EXPECT_EQ(refusal("write_file", c.body, c.headers), c.text);

  // The file may appear only now: the `create` false row above needs it missing, while `createNew`
  // needs it present.
  put(app_ / "x.txt", "old");
  EXPECT_EQ(
      refusal("write_file", Json::array(), {{"path", file}, {"options", R"({"createNew":true})"}}),
      "failed to open file at path: " + file + " with error: File exists");
  EXPECT_EQ(contents(app_ / "x.txt"), "old");
}

// Writing used to open and truncate the file before the bytes went in, so a write that
// failed part-way lost the old contents.
TEST_F(FsCommandsTest, AFailedWriteLeavesTheOldFileIntact) {
  fs::path file = app_ / "ploverbook-backup.quor";
  const std::string old = "the old backup, which must survive";
  put(file, old);
  // 65536 bytes against a limit of 4096, so the write cannot finish.
  std::string big(64 * 1024, 'x');
  {
    // The inner block lifts the limit before the checks below. The raw body is sent with
    // write_raw, since refusal() has no parameter for one.
    FileSizeLimit limit(4096);
    try {
      write_raw(file, big);
      ADD_FAILURE() << "a write past the file-size limit succeeded";
    } catch (const std::exception& e) {
      EXPECT_EQ(std::string(e.what()), "failed to write bytes to file at path: " + file.string() +
                                           " with error: File too large");
    }
  }
  EXPECT_EQ(contents(file), old);
  std::vector<fs::path> left;
  for (const auto& entry : fs::directory_iterator(app_)) left.push_back(entry.path().filename());
  // The two entries are the fixture's "documents" folder and the backup itself.
  EXPECT_EQ(left.size(), 2u) << "a temporary file was left behind";

  // A folder standing where the file should go must be refused and left in place, not replaced.
  fs::create_directory(app_ / "taken");
  EXPECT_EQ(
      refusal("write_file", Json::array({1}), {{"path", (app_ / "taken").string()}}),
      "failed to open file at path: " + (app_ / "taken").string() + " with error: Is a directory");
  EXPECT_TRUE(fs::is_directory(app_ / "taken"));
}

TEST_F(FsCommandsTest, AReplacedFileKeepsItsModeAndLinksKeepPointingAtIt) {
  fs::path file = app_ / "settings.json";
  put(file, "{}");
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink(file, app_ / "current.json");
  // Replacing the name as given would turn the link into a regular file and leave "{}" in
  // settings.json; the write has to land on the link's target.
  write_raw(app_ / "current.json", "[1]");
  EXPECT_TRUE(fs::is_symlink(app_ / "current.json"));
  EXPECT_EQ(contents(file), "[1]");
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
}  // namespace quor
