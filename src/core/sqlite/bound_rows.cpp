/*
 * Lets SQL read rows that stay in the program's memory, through an SQLite virtual table. The
 * argument of bound_rows(?) reaches SQLite as an equality constraint on the hidden column;
 * best_index asks for that value to be passed on, and filter unpacks the BoundRows pointer from it
 * into the cursor. SQLite then steps with eof, column and next, which all work from the cursor's
 * row position. The cursor only borrows the rows, so they must stay alive and unchanged while the
 * statement runs.
 */
#include "core/sqlite/bound_rows.h"

#include <sqlite3.h>

#include <string>
#include <type_traits>
#include <variant>

namespace quor {
namespace {

// The hidden column that takes the bound rows.
constexpr int kRowsColumn = BoundRows::kColumns;

struct Cursor : sqlite3_vtab_cursor {
  const BoundRows* rows = nullptr;
  std::size_t row = 0;
};

// SQLite matches the arguments of a table-valued function to the hidden columns in order. The
// single hidden column comes after c0 to c31, so its index is 32, the value of kRowsColumn.
std::string declaration() {
  std::string columns;
  for (int column = 0; column < BoundRows::kColumns; ++column)
    columns += "c" + std::to_string(column) + ", ";
  return "CREATE TABLE x(" + columns + "rows HIDDEN)";
}

int connect(sqlite3* db, void*, int, const char* const*, sqlite3_vtab** table, char**) {
  static const std::string sql = declaration();
  const int result = sqlite3_declare_vtab(db, sql.c_str());
  if (result != SQLITE_OK) return result;
  *table = new sqlite3_vtab{};
  return SQLITE_OK;
}

int disconnect(sqlite3_vtab* table) {
  delete table;
  return SQLITE_OK;
}

// Only a read given its rows: without them there is nothing to read.
int best_index(sqlite3_vtab*, sqlite3_index_info* info) {
  for (int i = 0; i < info->nConstraint; ++i) {
    const auto& constraint = info->aConstraint[i];
    if (constraint.iColumn != kRowsColumn) continue;
    // An unusable constraint means the argument is not available at this place in the join order.
    // SQLITE_CONSTRAINT rejects this plan alone, and SQLite goes on to try others.
    if (!constraint.usable || constraint.op != SQLITE_INDEX_CONSTRAINT_EQ) return SQLITE_CONSTRAINT;
    // argvIndex counts from 1, so 1 makes the value argv[0] in filter. With omit set, SQLite need
    // not check the equality itself, which could not hold because column answers NULL for the
    // hidden column.
    info->aConstraintUsage[i].argvIndex = 1;
    info->aConstraintUsage[i].omit = 1;
    info->estimatedCost = 1;
    return SQLITE_OK;
  }
  return SQLITE_CONSTRAINT;
}

int open(sqlite3_vtab*, sqlite3_vtab_cursor** cursor) {
  *cursor = new Cursor{};
  return SQLITE_OK;
}

int close(sqlite3_vtab_cursor* cursor) {
  delete static_cast<Cursor*>(cursor);
  return SQLITE_OK;
}

int filter(sqlite3_vtab_cursor* base, int, const char*, int argc, sqlite3_value** argv) {
  auto* cursor = static_cast<Cursor*>(base);
  // sqlite3_value_pointer gives null unless the value was bound as a pointer under this type name,
  // so a plain number or text reads as an empty table: eof is true at once.
  cursor->rows =
      argc > 0 ? static_cast<const BoundRows*>(sqlite3_value_pointer(argv[0], kBoundRowsPointer))
               : nullptr;
  // SQLite may call filter again on the same cursor, as for the inner side of a join, so each scan
  // has to start over at the first row.
  cursor->row = 0;
  return SQLITE_OK;
}

int next(sqlite3_vtab_cursor* cursor) {
  ++static_cast<Cursor*>(cursor)->row;
  return SQLITE_OK;
}

int eof(sqlite3_vtab_cursor* base) {
  const auto* cursor = static_cast<Cursor*>(base);
  return cursor->rows == nullptr || cursor->row >= cursor->rows->size();
}

int column(sqlite3_vtab_cursor* base, sqlite3_context* context, int column) {
  const auto* cursor = static_cast<Cursor*>(base);
  if (column == kRowsColumn) {
    sqlite3_result_null(context);
    return SQLITE_OK;
  }
  try {
    // The cell is a temporary that is gone after the visit, so texts and blobs are passed with
    // SQLITE_TRANSIENT, which makes SQLite take its own copy.
    std::visit(
        [&](const auto& held) {
          using T = std::decay_t<decltype(held)>;
          if constexpr (std::is_same_v<T, std::nullptr_t>)
            sqlite3_result_null(context);
          else if constexpr (std::is_same_v<T, std::int64_t>)
            sqlite3_result_int64(context, held);
          else if constexpr (std::is_same_v<T, double>)
            sqlite3_result_double(context, held);
          else if constexpr (std::is_same_v<T, std::string>)
            sqlite3_result_text64(context, held.data(), held.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
          else
            sqlite3_result_blob64(context, held.data(), held.size(), SQLITE_TRANSIENT);
        },
        cursor->rows->cell(cursor->row, column));
  } catch (...) {
    // A C callback: the failure (memory) becomes the statement's error.
    sqlite3_result_error_nomem(context);
  }
  return SQLITE_OK;
}

int rowid(sqlite3_vtab_cursor* cursor, sqlite3_int64* id) {
  *id = static_cast<sqlite3_int64>(static_cast<Cursor*>(cursor)->row);
  return SQLITE_OK;
}

// Eponymous only (no xCreate): the table exists on every connection without a CREATE.
const sqlite3_module kModule = {
    /* iVersion */ 0,
    /* xCreate */ nullptr,
    /* xConnect */ connect,
    /* xBestIndex */ best_index,
    /* xDisconnect */ disconnect,
    /* xDestroy */ disconnect,
    /* xOpen */ open,
    /* xClose */ close,
    /* xFilter */ filter,
    /* xNext */ next,
    /* xEof */ eof,
    /* xColumn */ column,
    /* xRowid */ rowid,
    /* xUpdate */ nullptr,
    /* xBegin */ nullptr,
    /* xSync */ nullptr,
    /* xCommit */ nullptr,
    /* xRollback */ nullptr,
    /* xFindFunction */ nullptr,
    /* xRename */ nullptr,
    /* xSavepoint */ nullptr,
    /* xRelease */ nullptr,
    /* xRollbackTo */ nullptr,
    /* xShadowName */ nullptr,
};

}  // namespace

void define_bound_rows(sqlite3* db) {
  sqlite3_create_module_v2(db, "bound_rows", &kModule, nullptr, nullptr);
}

}  // namespace quor
