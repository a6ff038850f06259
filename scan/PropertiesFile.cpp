#include "scan/PropertiesFile.h"

#include "common/FkError.h"

#include <QFile>
#include <QFileInfo>

namespace {

QString elementText(const pugi::xml_node& element)
{
    // The element's own text; the properties files keep each value in one text node.
    QString text;
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            text += QString::fromUtf8(child.value());
    }
    return text;
}

} // namespace

namespace {

FkError unreadable(const QFile& file)
{
    return FkError(
        QStringLiteral("Die Datei %1 kann nicht gelesen werden: %2").arg(file.fileName(), file.errorString()));
}

} // namespace

void PropertiesFile::read(const QString& realPath)
{
    QFile file(realPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw unreadable(file);
    readOpen(file);
}

bool PropertiesFile::readIfPresent(const QString& realPath)
{
    // Opening is the existence test: one look-up of the path instead of two.
    QFile file(realPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        const QFileInfo info(realPath);
        if (!info.exists() || info.isDir())
            return false;
        throw unreadable(file);
    }
    readOpen(file);
    return true;
}

void PropertiesFile::readOpen(QFile& file)
{
    // One byte more than the size, so that the end shows without a second look at the size.
    m_bytes.resize(std::max<qint64>(file.size(), 0) + 1);
    qint64 total = 0;
    while (true) {
        if (total == m_bytes.size())
            m_bytes.resize(m_bytes.size() * 2);
        const qint64 got = file.read(m_bytes.data() + total, m_bytes.size() - total);
        if (got < 0)
            throw unreadable(file);
        if (got == 0)
            break;
        total += got;
    }
    m_bytes.resize(total);
}

std::optional<XmlLoadError> PropertiesFile::parse()
{
    return loadXml(m_document, m_bytes, &m_workBuffer);
}

QString PropertiesFile::text(std::initializer_list<const char*> path) const
{
    pugi::xml_node node = m_document.document_element();
    for (const char* name : path) {
        node = node.child(name);
        if (!node)
            return {};
    }
    return elementText(node);
}

QString LeseLokalisiert(const PropertiesFile& file, const char* element)
{
    const QString german = file.text({ element, "Localisation-cUserLocalisedString", "German" });
    if (!german.isEmpty())
        return german;
    return file.text({ element, "Localisation-cUserLocalisedString", "English" });
}
