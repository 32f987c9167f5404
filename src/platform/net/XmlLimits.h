#pragma once

#include <QDeadlineTimer>

namespace net {

// What the reader of a service's answer accepts. The services' messages are
// small and flat; these bounds keep a hostile answer from costing minutes of
// work (the stream reader's time grows with the square of the attributes of
// one element) or a gigabyte of memory (a tree of millions of tiny elements).
struct XmlLimits {
    int maxDepth = 64;
    int maxNameLength = 256;             // of an element's name, prefix included
    int maxTagBytes = 16 * 1024;         // a whole start tag with its attributes
    int maxAttributesPerElement = 64;    // namespace declarations included
    qint64 maxAttributes = 10'000;       // in the whole document
    qint64 maxElements = 50'000;
    // Reading stops with an error once this passes: the call's own timeout.
    QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever);
};

} // namespace net
