// verdania in a browser: the forest god game on the page's canvas, played with fingers or the mouse.
#include "hosts/web/WebHost.h"

int main() {
    // The host lives as long as the page: the browser keeps calling its frames after main returns.
    static web::WebHost host;
    if (!host.open()) {
        return 1;
    }
    host.run();
    return 0;
}
