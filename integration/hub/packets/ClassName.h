// The name the hub knows a packet or a notification by: its class's own name, without
// namespaces ("Join" for Network::RealTime::Packets::Join).
#pragma once
#include <string>
#include <typeinfo>

namespace Network::RealTime::Packets {

std::string ClassName(const std::type_info& type);

}  // namespace Network::RealTime::Packets
