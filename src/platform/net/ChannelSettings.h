#pragma once

#include "platform/core/ModuleSettings.h"
#include "platform/net/ChannelOptions.h"

namespace net {

// The settings every web-service client shares, read from its own group:
//   timeout         seconds a call may take, 1 to maxTimeoutSeconds (default
//                   defaultTimeoutSeconds, 30 unless the client says otherwise)
//   max_answer_kb   the largest answer accepted, in KB (default 1024)
//   user, password  HTTP basic authentication, when the service needs it
//   certificate, key, key_password   a client certificate, when it needs one
//   ca_certificates extra trusted authorities (PEM); verification stays on
// A timeout or size that is not a whole number in range is a core::Error
// saying where to correct it. The address is the client's own business. A
// group whose "key" means something else (a service's access key) names the
// setting of the certificate's private key itself.
ChannelOptions readChannelOptions(const core::ModuleSettings &settings, const QString &serviceCaption,
                                  const QString &certificateKeySetting = QStringLiteral("key"),
                                  int defaultTimeoutSeconds = 30);

} // namespace net
