#pragma once

#include <QString>
#include <QUrl>

namespace net {

// "localhost" or a loopback address: the only hosts a channel may reach over
// plain http (a local proxy, a test service).
bool isLoopbackHost(const QString &host);

// Refuses, as a core::Error naming the service, an address a channel must not
// use: empty or invalid, not http or https, carrying a user or password, or
// plain http to any host but this machine.
void checkEndpoint(const QUrl &url, const QString &serviceCaption);

// The address as messages show it: no user information, query or fragment,
// and cut short when a peer made it long.
QString shownAddress(const QUrl &url);

} // namespace net
