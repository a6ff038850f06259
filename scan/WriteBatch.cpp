#include "scan/WriteBatch.h"

#include "store/Database.h"

WriteBatch::WriteBatch(Database& con, int rowsPerCommit)
    : m_con(con)
    , m_rowsPerCommit(rowsPerCommit)
{
}

WriteBatch::~WriteBatch()
{
    try {
        commit();
    } catch (...) {
        // The error that ended the scan is already being reported; nothing more can be done here.
    }
}

bool WriteBatch::begin()
{
    if (m_open)
        return false;
    m_con.beginTransaction();
    m_open = true;
    m_rows = 0;
    return true;
}

void WriteBatch::rowWritten()
{
    if (++m_rows >= m_rowsPerCommit)
        commit();
}

void WriteBatch::commit()
{
    if (!m_open)
        return;
    m_con.commit();
    m_open = false;
}
