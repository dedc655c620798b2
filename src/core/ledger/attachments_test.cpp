/*
 * Tests attachments with real files: one temporary folder holds the picked sources and another
 * stands for the application's data. Most tests attach a small file, disturb the file, the row or
 * the folder, and then check both the disk and the table, because the two must agree afterwards.
 * The names a row may carry are tried with hostile values and with a symbolic link, while a file
 * outside the folder shows whether anything reached it.
 */
#include "core/ledger/attachments.h"

#include "core/database/database_test_fixture.h"
#include "core/ledger/ledger_json.h"
#include "core/ledger/ledger_test_fixture.h"
#include "core/testing/scoped_env.h"

#include <fstream>

namespace quor {
namespace {

namespace fs = std::filesystem;

class AttachmentsTest : public testing::LedgerTest {
 protected:
  testing::TempDir picks;
  // The variable must be set before folder is initialised, because documents_folder() is evaluated
  // there. Members are initialised in the order they are declared, so these two lines must not be
  // swapped.
  testing::ScopedEnv data_home{"XDG_DATA_HOME", dir.path().string()};
  fs::path folder = documents_folder();
  std::int64_t tx = 0;

  void SetUp() override {
    LedgerTest::SetUp();
    // Attaching needs an existing transaction, so each test starts with this one.
    tx = add(entry("2026-03-01", -10, std::nullopt));
  }

  // The version is read at the moment of the call, so a removal with this record is not refused as
  // stale.
  ShownRecord shown_document(std::int64_t id) {
    return testing::shown_now(db, records::document, id);
  }

  // Only the size and the name matter to the code under test, which takes the type from the name,
  // so the content is a run of 'x'.
  fs::path pick(const std::string& name, std::size_t size) {
    fs::path path = picks.path() / name;
    std::ofstream(path, std::ios::binary) << std::string(size, 'x');
    return path;
  }
};

TEST(AttachmentNames, TypesSizesAndStoredNames) {
  EXPECT_EQ(attachment_mime_type("Scan.PDF"), "application/pdf");
  EXPECT_EQ(attachment_mime_type("a.b.JPEG"), "image/jpeg");
  EXPECT_EQ(attachment_mime_type("receipt"), "application/octet-stream");
  EXPECT_EQ(format_file_size(1023), "1023 B");
  EXPECT_EQ(format_file_size(1024), "1.0 KB");
  EXPECT_EQ(format_file_size(1572864), "1.5 MB");
  EXPECT_EQ(stored_file_name(7, 1700000000000, "abc123", "Scan.PDF"), "7_1700000000000_abc123.PDF");
  EXPECT_EQ(stored_file_name(7, 1, "abc123", "receipt"), "7_1_abc123.receipt");
  EXPECT_EQ(picked_file_name("C:\\in\\x.png"), "x.png");
  EXPECT_EQ(picked_file_name("/tmp/"), "file");
}

TEST_F(AttachmentsTest, KeepsTheExtensionsCaseAndTypesThePdf) {
  Document document = attach_document(db, folder, tx, pick("Scan.PDF", 5));
  EXPECT_EQ(document.mime_type, "application/pdf");
  EXPECT_EQ(document.original_name, "Scan.PDF");
  EXPECT_EQ(document.filename.substr(document.filename.size() - 4), ".PDF");
  // rfind with position 0 can match only at the start, so this asks whether the name begins with
  // the transaction's id.
  EXPECT_EQ(document.filename.rfind(std::to_string(tx) + "_", 0), 0u);
  EXPECT_EQ(fs::file_size(document.file_path), 5u);
  EXPECT_EQ(list_documents(db, tx).size(), 1u);
  EXPECT_EQ(attachment_marks(db), std::vector<std::int64_t>{tx});
}

TEST_F(AttachmentsTest, TheLimitIsCheckedBeforeCopyingAndTheNextFileStillGoes) {
  // The middle file is one byte over the limit and the last is exactly at it, so one must fail and
  // two must go through.
  std::vector<fs::path> files{pick("a.png", 3), pick("big.pdf", kMaxDocumentSize + 1),
                              pick("c.gif", static_cast<std::size_t>(kMaxDocumentSize))};
  std::vector<std::string> failures;
  for (const fs::path& file : files) {
    try {
      attach_document(db, folder, tx, file);
    } catch (const std::exception& error) {
      failures.push_back(error.what());
    }
  }
  EXPECT_EQ(failures, std::vector<std::string>{"File exceeds 30 MB limit (30.0 MB)"});
  EXPECT_EQ(list_documents(db, tx).size(), 2u);
  // Two files for two rows: the refused one left no partial copy in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 2);
}

TEST_F(AttachmentsTest, ACopyWhoseRowFailsIsDeleted) {
  // No transaction has the id 9999, so the insert fails after the copy is already written. The
  // folder exists by then, which lets the next line count its files.
  EXPECT_ANY_THROW(attach_document(db, folder, 9999, pick("a.png", 3)));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 0);
}

TEST_F(AttachmentsTest, AMissingFileStillRemovesTheRow) {
  Document document = attach_document(db, folder, tx, pick("a.png", 3));
  fs::remove(document.file_path);
  // Asking for the path succeeds although the file is gone; only opening it would fail.
  EXPECT_FALSE(fs::exists(document_file(db, folder, document.id)));
  remove_document(db, folder, shown_document(document.id));
  EXPECT_EQ(count("documents"), 0);
}

// An attachment changed or removed in another window meanwhile: the removal is refused before
// its file is touched.
TEST_F(AttachmentsTest, ARemovalOfAnAttachmentChangedMeanwhileKeepsItsFile) {
  const Document document = attach_document(db, folder, tx, pick("a.png", 3));
  const ShownRecord shown{document.id, document.version};
  // No value changes, yet the update still counts as a change of the row and makes the version in
  // shown stale.
  execute(db, "UPDATE documents SET id = id WHERE id = ?", {document.id});
  EXPECT_EQ(testing::refusal_of([&] { remove_document(db, folder, shown); }),
            records::document.changed);
  EXPECT_TRUE(fs::exists(document.file_path));
  EXPECT_EQ(count("documents"), 1);
}

TEST_F(AttachmentsTest, AMovedDataFolderStillViewsAndRemoves) {
  // The rows written here keep absolute paths into this old folder, which no longer exists after
  // the rename below.
  fs::path old_folder = picks.path() / "old" / "documents";
  Document kept = attach_document(db, old_folder, tx, pick("a.png", 3));
  Document removed = attach_document(db, old_folder, tx, pick("b.png", 4));
  std::int64_t other = add(entry("2026-03-02", -5, std::nullopt));
  Document deleted = attach_document(db, old_folder, other, pick("c.png", 5));
  // The rename needs the parent of the new place to exist, and the folder itself must not be there
  // with files in it.
  fs::create_directories(folder.parent_path());
  fs::rename(old_folder, folder);

  EXPECT_EQ(document_file(db, folder, kept.id), folder / kept.filename);
  EXPECT_EQ(fs::file_size(document_file(db, folder, kept.id)), 3u);
  remove_document(db, folder, shown_document(removed.id));
  // The path still points into the old folder; only its last segment is used, and it is looked up
  // in the new one.
  remove_document_files({deleted.file_path}, folder);
  EXPECT_FALSE(fs::exists(folder / removed.filename));
  EXPECT_FALSE(fs::exists(folder / deleted.filename));
  EXPECT_EQ(list_documents(db, tx).size(), 1u);
}

TEST_F(AttachmentsTest, ANameThatLeavesTheFolderNeverTouchesAFileOutside) {
  fs::path outside = folder.parent_path() / "victim.txt";
  fs::create_directories(folder);
  std::ofstream(outside) << "keep";
  // The names climb with either separator, hide the climb behind a subfolder, give an absolute
  // path or are empty. Each row's file_path also points at the outside file, to show that it is
  // not followed.
  for (const std::string& name : std::vector<std::string>{
           "../victim.txt", "..", "a/../../victim.txt", "..\\victim.txt", outside.string(), ""}) {
    add_document(db, NewDocument{tx, name, "x", "image/png", 1, outside.string()});
    std::int64_t id = db.last_insert_id();
    EXPECT_THROW(document_file(db, folder, id), std::runtime_error) << name;
    // Viewing is refused, but removal still works: it drops the row and leaves the disk alone.
    remove_document(db, folder, shown_document(id));
    // The absolute path is cut to "victim.txt" and sought inside the folder, where there is no
    // such file, so the one outside stays.
    remove_document_files({outside.string(), name}, folder);
    EXPECT_TRUE(fs::exists(outside)) << name;
  }
  EXPECT_EQ(count("documents"), 0);
}

// A plain name can still be a symbolic link that someone placed in the folder.
TEST_F(AttachmentsTest, ALinkOutOfTheFolderIsNotFollowed) {
  fs::create_directories(folder);
  fs::path outside = picks.path() / "secret.txt";
  std::ofstream(outside) << "secret";
  // The link's own name is plain and passes the name check, so only comparing the resolved paths
  // can catch it.
  fs::create_symlink(outside, folder / "7_1_link.txt");
  add_document(db, NewDocument{tx, "7_1_link.txt", "x", "text/plain", 6, outside.string()});
  std::int64_t id = db.last_insert_id();
  try {
    document_file(db, folder, id);
    ADD_FAILURE() << "the link was followed";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "forbidden path: 7_1_link.txt");
  }
  // Removing the row removes the link, never the file it leads to.
  remove_document(db, folder, shown_document(id));
  EXPECT_TRUE(fs::exists(outside));
  EXPECT_FALSE(fs::is_symlink(folder / "7_1_link.txt"));
}

TEST_F(AttachmentsTest, DeletingATransactionRemovesItsFilesAfterwards) {
  Document document = attach_document(db, folder, tx, pick("a.png", 3));
  // The wrapped command only deletes rows and reports their paths; removing the file is left to
  // the wrapper. It looks in documents_folder(), which is the same as folder here because of
  // data_home.
  Command command = removing_deleted_files(
      {"delete_transaction", Access::write, [&](const Invocation&) -> Answer {
         return deletion_json(delete_transaction(db, shown(tx)));
       }});
  command.run(Invocation{Args("delete_transaction", Json::object()), {}, {}});
  EXPECT_FALSE(fs::exists(document.file_path));
  EXPECT_EQ(count("documents"), 0);
}

}  // namespace
}  // namespace quor
