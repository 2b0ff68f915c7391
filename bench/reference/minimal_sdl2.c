/* The floor a start-up is measured against: a window of the game's size, a
 * renderer, one cleared frame presented; it says "drawn" on descriptor 3
 * once that frame is shown, and at its end its peak resident size
 * ("end-hwm KB"), then ends. It links SDL2 alone. */
#include <SDL.h>
#include <stdio.h>
#include <unistd.h>

int main(void) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
    SDL_Window* w = SDL_CreateWindow("Tumlet's Lab", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 800,
                                     SDL_WINDOW_SHOWN);
    SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, 0) : NULL;
    if (!r) return 1;
    SDL_SetRenderDrawColor(r, 0x00, 0x49, 0x6E, 0xFF);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    if (write(3, "drawn\n", 6) != 6) return 1;
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    SDL_Quit();
    FILE* status = fopen("/proc/self/status", "r");
    char line[256];
    long kb = -1;
    while (status && fgets(line, sizeof line, status))
        if (sscanf(line, "VmHWM: %ld", &kb) == 1) break;
    if (status) fclose(status);
    if (kb >= 0) dprintf(3, "end-hwm %ld\n", kb);
    return 0;
}
