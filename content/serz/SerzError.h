#pragma once

#include "common/FkError.h"

// Damage found in a ".bin" file: the message names the file, the byte offset and the reason.
class SerzError : public FkError
{
public:
    SerzError(const QString& message, qsizetype offset, const QString& reason)
        : FkError(message)
        , m_offset(offset)
        , m_reason(reason)
    {
    }
    qsizetype offset() const { return m_offset; }
    const QString& reason() const { return m_reason; }

private:
    qsizetype m_offset;
    QString m_reason;
};
