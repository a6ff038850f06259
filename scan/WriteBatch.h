#pragma once

#include <QString>
#include <functional>

class Database;

// Groups the scan's writes into transactions for speed. Whatever way the scan ends, what it wrote
// is committed: on commit(), after every rowsPerCommit rows, and when the batch goes out of scope.
// A commit that fails rolls back; commit() raises its error, the batch going out of scope hands it
// to reportFailure, as it may be unwinding from another error.
class WriteBatch
{
public:
    WriteBatch(Database& con, int rowsPerCommit, std::function<void(const QString&)> reportFailure = {});
    ~WriteBatch();
    WriteBatch(const WriteBatch&) = delete;
    WriteBatch& operator=(const WriteBatch&) = delete;

    // Call before a write: opens a transaction unless one is open; true when it opened one.
    bool begin();
    // Call after a scenario was written.
    void rowWritten();
    // Commits what is open.
    void commit();

private:
    Database& m_con;
    int m_rowsPerCommit;
    std::function<void(const QString&)> m_reportFailure;
    int m_rows = 0;
    bool m_open = false;
};
