#include "core/database/read_parts.h"

#include "core/database/database.h"
#include "core/sqlite/query.h"
#include "core/sqlite/transaction.h"

#include <mutex>

namespace quor {

ReadParts::ReadParts(Connection& db, std::size_t most) : connections_{&db} {
  const Database::Lease* lease = Database::pooled_lease_of(db);
  if (lease == nullptr || most < 2) return;
  Database* database = &lease->database_;
  std::unique_lock writes(database->writer_mutex_, std::try_to_lock);
  if (!writes.owns_lock()) return;
  if (db.in_transaction()) {
    if (database->writes_ != lease->writes_before_) return;
    first_begun_ = 1;
  }
  database_ = database;
  spare_ = database->take_spare_readers(most - 1);
  for (const std::unique_ptr<Connection>& reader : spare_) connections_.push_back(reader.get());
  if (connections_.size() > 1 && !pin_one_state()) connections_.resize(1);
}

// Each connection's read transaction takes its state at its first read; with the writer held,
// no commit falls between them. When one can't begin, the read runs whole on `db`.
bool ReadParts::pin_one_state() {
  try {
    for (std::size_t i = 0; i < connections_.size(); ++i) {
      if (i >= first_begun_) begin(*connections_[i], UnitKind::read);
      select_value(*connections_[i], "SELECT COUNT(*) FROM sqlite_schema");
    }
    return true;
  } catch (...) {
    end_spare_transactions();
    return false;
  }
}

void ReadParts::end_spare_transactions() noexcept {
  for (std::size_t i = first_begun_; i < connections_.size(); ++i)
    roll_back(*connections_[i], false);
}

ReadParts::~ReadParts() {
  if (connections_.size() > 1) end_spare_transactions();
  if (database_ != nullptr)
    for (std::unique_ptr<Connection>& reader : spare_) database_->give_back(std::move(reader));
}

}  // namespace quor
