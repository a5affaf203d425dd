// Temporary: keeps the library non-empty until the platform layer lands.
namespace plat { int placeholder() { return 0; } }
