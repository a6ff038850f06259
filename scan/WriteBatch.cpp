#include "scan/WriteBatch.h"

#include "common/FkError.h"
#include "store/Database.h"

WriteBatch::WriteBatch(Database& con, int rowsPerCommit, std::function<void(const QString&)> reportFailure)
    : m_con(con)
    , m_rowsPerCommit(rowsPerCommit)
    , m_reportFailure(std::move(reportFailure))
{
}

WriteBatch::~WriteBatch()
{
    // A statement error may have ended the transaction already; then there is nothing to commit.
    if (m_open && !m_con.inTransaction())
        m_open = false;
    try {
        commit();
    } catch (const std::exception& e) {
        // The writes since the last commit are lost: that must be said, whatever else ended the scan.
        try {
            if (m_reportFailure) {
                const auto* fk = dynamic_cast<const FkError*>(&e);
                m_reportFailure(fk ? fk->message() : QString::fromLocal8Bit(e.what()));
            }
        } catch (...) {
            // Nothing more can be done while unwinding.
        }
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
    // A failed commit has rolled back: the next write starts a transaction of its own.
    m_open = false;
    m_con.commit();
}
