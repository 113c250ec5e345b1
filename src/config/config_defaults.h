// The settings of a new server, for when there is no server.cfg to read.
#ifndef BRENNOCK_CONFIG_DEFAULTS_H
#define BRENNOCK_CONFIG_DEFAULTS_H

namespace brennock {

extern const char kDefaultUrl[];

}  // namespace brennock

#endif
