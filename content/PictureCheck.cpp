/*
 * Tests only the bytes before the first CR or LF for "PNG"; without a line break, every byte
 * counts.
 */
#include "content/PictureCheck.h"

bool firstLineHoldsPng(const QByteArray& bytes)
{
    qsizetype end = bytes.size();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            end = i;
            break;
        }
    }
    return bytes.left(end).contains("PNG");
}
