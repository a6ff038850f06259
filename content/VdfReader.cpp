/*
 * Parses Valve key-value text in one forward pass. A Tokenizer hands out braces and text tokens
 * one at a time, keeping its position between calls. parseBlock pulls those tokens as key-value
 * pairs and recurses on each opening brace; its depth tells whether a closing brace ends a block
 * or is a stray one at the top. Platform conditions are skipped wherever a key or value is
 * expected. parseVdf starts at depth 0, and VdfEntry::child searches one level only.
 */
#include "content/VdfReader.h"

namespace {

class Tokenizer
{
public:
    enum class Kind { Text, Open, Close, End };
    struct Token
    {
        Kind kind = Kind::End;
        QString text;
        // Set only for unquoted tokens, so a quoted "[$WIN32]" stays an ordinary key or value and
        // is never taken for a condition.
        bool bare = false;

        // A platform condition such as [$WIN32] after a key or value; it carries no data.
        bool isCondition() const
        {
            return kind == Kind::Text && bare && text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']'));
        }
    };

    explicit Tokenizer(const QByteArray& text)
        : m_text(text)
    {
    }

    Token next()
    {
        skipSpaceAndComments();
        // Reaching the end of the text, or having only space and comments left, yields the default
        // token: Kind::End with empty text.
        if (m_pos >= m_text.size())
            return {};
        const char c = m_text[m_pos];
        if (c == '{') {
            ++m_pos;
            return { Kind::Open, {} };
        }
        if (c == '}') {
            ++m_pos;
            return { Kind::Close, {} };
        }
        if (c == '"')
            return { Kind::Text, quoted() };
        // Any other character starts a bare token. Since it is no space, brace or quote, bare()
        // consumes at least that byte, so every call to next() moves forward.
        return { Kind::Text, bare(), true };
    }

private:
    static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

    void skipSpaceAndComments()
    {
        while (m_pos < m_text.size()) {
            if (isSpace(m_text[m_pos])) {
                ++m_pos;
            } else if (m_text[m_pos] == '/' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == '/') {
                while (m_pos < m_text.size() && m_text[m_pos] != '\n')
                    ++m_pos;
            } else {
                return;
            }
        }
    }

    QString quoted()
    {
        ++m_pos; // the opening quote
        // Bytes are gathered first and decoded once at the end, so multi-byte UTF-8 sequences are
        // never split.
        QByteArray bytes;
        while (m_pos < m_text.size() && m_text[m_pos] != '"') {
            char c = m_text[m_pos++];
            if (c == '\\' && m_pos < m_text.size()) {
                const char escaped = m_text[m_pos++];
                switch (escaped) {
                case 'n':
                    c = '\n';
                    break;
                case 't':
                    c = '\t';
                    break;
                case '\\':
                case '"':
                    c = escaped;
                    break;
                default:
                    // Not an escape Steam writes: keep both characters as they stand.
                    bytes.append('\\');
                    c = escaped;
                    break;
                }
            }
            bytes.append(c);
        }
        // A missing closing quote ends the token at the end of the input, and the bytes read so
        // far become its text.
        if (m_pos < m_text.size())
            ++m_pos; // the closing quote
        return QString::fromUtf8(bytes);
    }

    QString bare()
    {
        const qsizetype start = m_pos;
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos];
            // A quote or brace ends a bare token even without space, so key{ splits into the text
            // "key" and an Open token.
            if (isSpace(c) || c == '"' || c == '{' || c == '}')
                break;
            ++m_pos;
        }
        return QString::fromUtf8(m_text.mid(start, m_pos - start));
    }

    // A reference to the caller's bytes: the tokenizer must not outlive them. parseVdf keeps both
    // within one call.
    const QByteArray& m_text;
    qsizetype m_pos = 0;
};

// Reads entries up to the closing brace of the block (or the end of the text).
QList<VdfEntry> parseBlock(Tokenizer& tokens, int depth)
{
    QList<VdfEntry> entries;
    for (;;) {
        // Example: "a" { "b" "1" } "c" "2" at depth 0 reads key a, then Open, so b=1 is read at
        // depth 1 until the Close. Then c=2 follows, giving two top-level entries.
        Tokenizer::Token key = tokens.next();
        if (key.isCondition())
            continue;
        if (key.kind == Tokenizer::Kind::End)
            return entries;
        if (key.kind == Tokenizer::Kind::Close) {
            if (depth > 0)
                return entries;
            continue; // a stray brace at the top
        }
        if (key.kind == Tokenizer::Kind::Open) {
            // A block without a key: read it to stay in step, keep nothing.
            parseBlock(tokens, depth + 1);
            continue;
        }
        Tokenizer::Token value = tokens.next();
        // Conditions between key and value are skipped, so "k" [$WIN32] "v" yields k=v.
        while (value.isCondition())
            value = tokens.next();
        VdfEntry entry;
        entry.key = key.text;
        if (value.kind == Tokenizer::Kind::Text) {
            entry.value = value.text;
            entries.append(entry);
        } else if (value.kind == Tokenizer::Kind::Open) {
            entry.isBlock = true;
            entry.children = parseBlock(tokens, depth + 1);
            entries.append(entry);
        } else if (value.kind == Tokenizer::Kind::Close) {
            if (depth > 0)
                return entries; // the key had no value; the block ends here
        } else {
            // The text ended right after a key: the key is dropped.
            return entries;
        }
    }
}

} // namespace

// Linear search that returns the first match, so later duplicates of a key are never found. The
// pointer stays valid only while children is unchanged.
const VdfEntry* VdfEntry::child(const QString& name) const
{
    for (const VdfEntry& entry : children) {
        if (entry.key.compare(name, Qt::CaseInsensitive) == 0)
            return &entry;
    }
    return nullptr;
}

QList<VdfEntry> parseVdf(const QByteArray& text)
{
    Tokenizer tokens(text);
    // Empty text yields an empty list.
    return parseBlock(tokens, 0);
}
