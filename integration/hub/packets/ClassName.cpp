#include "integration/hub/packets/ClassName.h"

#include "engine/TypeName.h"

namespace Network::RealTime::Packets {

std::string ClassName(const std::type_info& type) {
    const std::string full = Engine::TypeName(type);
    const std::size_t templateStart = full.find('<');
    const std::size_t last = full.rfind("::", templateStart);
    return last == std::string::npos ? full : full.substr(last + 2);
}

}  // namespace Network::RealTime::Packets
