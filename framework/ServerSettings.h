// The base addresses of the maker's HTTP endpoints, one production and one test origin per
// endpoint kind (HTTPS, no trailing slash).
#pragma once

#include <string>

namespace QuenFramework {

struct ServerSettings {
    struct Origins {
        std::string production;
        std::string test;
    };

    Origins ws{"https://ws.quen.example", "https://ws.quen-test.example"};
    Origins wds{"https://wds.quen.example", "https://wds.quen-test.example"};
    Origins wdsCdn{"https://wds-cdn.quen.example", "https://wds-cdn.quen-test.example"};
    Origins cdn{"https://cdn.quen.example", "https://cdn.quen-test.example"};
    Origins uws{"https://uws.quen.example", "https://uws.quen-test.example"};
    Origins uwds{"https://uwds.quen.example", "https://uwds.quen-test.example"};
    Origins uwus{"https://uwus.quen.example", "https://uwus.quen-test.example"};
    Origins uwdsCdn{"https://uwds-cdn.quen.example", "https://uwds-cdn.quen-test.example"};
    Origins client{"https://client.quen.example", "https://client.quen-test.example"};
    Origins log{"https://log.quen.example", "https://log.quen-test.example"};
};

} // namespace QuenFramework
