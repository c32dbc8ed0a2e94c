// Keeps the platform library non-empty on every platform.
namespace tessaly {
const char* PlatformLayerName() { return "qt"; }
}  // namespace tessaly
