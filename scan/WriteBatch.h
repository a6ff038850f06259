#pragma once

class Database;

// Groups the scan's writes into transactions for speed. Whatever way the scan ends, what it wrote
// is committed: on commit(), after every rowsPerCommit rows, and when the batch goes out of scope.
class WriteBatch
{
public:
    WriteBatch(Database& con, int rowsPerCommit);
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
    int m_rows = 0;
    bool m_open = false;
};
