#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace freightcard {

// The data types of the freight-card service's port type WSTransacional.

// One key/value pair of a request or an answer.
struct fieldTO {
    QString key;
    QString value;
};

// One request: the operation context and the pairs, one slot per entry the
// caller passed. An empty slot (an entry without value) is not written into
// the message at all.
struct requestTO {
    QString context;
    QList<std::optional<fieldTO>> fields;
};

// The answer: its pairs in the order received.
struct responseTO {
    QList<fieldTO> fields;
};

} // namespace freightcard
