#!/usr/bin/python3
"""Plays the real game in a virtual X display and keeps a picture of each screen.

    take.py GAME WORLD_SERVER OUT_DIR

Starts Xvfb (1280 x 800), the world server on loopback and the game against
it, then moves and clicks the mouse as a player would: the start menu, the
instructions, Play, a game played by reading the board off the screen and
swapping atoms that make a line, the level board, the count-down running
out, the end screen, the log-in panel typed into, Send. Each screen is kept
as a PNG in OUT_DIR. Needs xvfb, xdotool and imagemagick (scripts/setup).
"""
import os
import subprocess
import sys
import tempfile
import time

import cairo

WIDTH, HEIGHT = 1280, 800
# The board's cells on a 1280 x 800 window: centres and pitch in pixels.
CELL_X0, CELL_Y0, PITCH = 75, 80, 92.4
# Atom colours, sampled left of each atom's centre (clear of its symbol).
PALETTE = {
    "orange": (254, 150, 55), "pink": (254, 113, 188), "red": (242, 86, 94),
    "purple": (165, 97, 254), "green": (82, 211, 92), "blue": (67, 135, 254),
    "white": (235, 235, 240), "yellow": (250, 215, 60),
}


class Screen:
    def __init__(self, display, workdir):
        self.env = dict(os.environ, DISPLAY=display)
        self.shot = os.path.join(workdir, "screen.png")

    def grab(self, path=None):
        path = path or self.shot
        subprocess.run(["import", "-window", "root", path], env=self.env, check=True)
        surface = cairo.ImageSurface.create_from_png(path)
        return surface.get_data(), surface.get_stride()

    @staticmethod
    def pixel(image, x, y):
        data, stride = image
        o = y * stride + x * 4
        return data[o + 2], data[o + 1], data[o]

    def click(self, x, y):
        subprocess.run(["xdotool", "mousemove", str(int(x)), str(int(y)), "click", "1"], env=self.env, check=True)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "60", text], env=self.env, check=True)


def near(a, b, d=40):
    return all(abs(p - q) <= d for p, q in zip(a, b))


def board_of(screen, image):
    board = []
    for r in range(8):
        row = []
        for c in range(8):
            x, y = int(CELL_X0 + PITCH * c), int(CELL_Y0 + PITCH * r)
            acc = [0, 0, 0]
            n = 0
            for dx in range(-20, -10, 2):
                for dy in range(-5, 5, 2):
                    p = screen.pixel(image, x + dx, y + dy)
                    acc = [acc[i] + p[i] for i in range(3)]
                    n += 1
            mean = tuple(v // n for v in acc)
            best = min(PALETTE, key=lambda k: sum((mean[i] - PALETTE[k][i]) ** 2 for i in range(3)))
            row.append(best if near(mean, PALETTE[best], 45) else None)
        board.append(row)
    return board


def lines_through(board, r, c):
    colour = board[r][c]
    if colour is None:
        return False
    h = v = 1
    for dc in (-1, 1):
        cc = c + dc
        while 0 <= cc < 8 and board[r][cc] == colour:
            h, cc = h + 1, cc + dc
    for dr in (-1, 1):
        rr = r + dr
        while 0 <= rr < 8 and board[rr][c] == colour:
            v, rr = v + 1, rr + dr
    return h >= 3 or v >= 3


def find_swap(board):
    for r in range(8):
        for c in range(8):
            for dr, dc in ((0, 1), (1, 0)):
                r2, c2 = r + dr, c + dc
                if r2 >= 8 or c2 >= 8 or None in (board[r][c], board[r2][c2]) or board[r][c] == board[r2][c2]:
                    continue
                board[r][c], board[r2][c2] = board[r2][c2], board[r][c]
                ok = lines_through(board, r, c) or lines_through(board, r2, c2)
                board[r][c], board[r2][c2] = board[r2][c2], board[r][c]
                if ok:
                    return (r, c), (r2, c2)
    return None


def cell_xy(cell):
    r, c = cell
    return CELL_X0 + PITCH * c, CELL_Y0 + PITCH * r


def wait_for(screen, test, seconds, step=0.5):
    end = time.time() + seconds
    while time.time() < end:
        if test(screen.grab()):
            return True
        time.sleep(step)
    return False


def world_road(screen, game, url, env, work, keep):
    """The world client: start view, log-in, house, arcade, the lab game, its
    end, the arcade again and the log-out view."""
    log = open(os.path.join(work, "world.log"), "w")
    world = subprocess.Popen([game, "--in-world", "--api-url=%s/" % url], env=env, stdout=log, stderr=log)
    try:
        card = lambda im: near(Screen.pixel(im, 640, 420), (30, 44, 85), 30)
        if not wait_for(screen, card, 60):
            raise SystemExit("no start view (see %s/world.log)" % work)
        time.sleep(1)
        screen.click(640, 375)  # the user name
        screen.type("tumlet")
        screen.click(640, 462)  # the password
        screen.type("secret")
        keep("w1-start-view.png")
        screen.click(640, 541)  # Log in
        dock = lambda im: near(Screen.pixel(im, 923, 764), (227, 168, 58), 30)
        if not wait_for(screen, dock, 20):
            raise SystemExit("no house")
        time.sleep(1.5)
        keep("w2-house.png")
        screen.click(923, 764)  # Arcade
        # The did-you-know ad's golden rim, once the ad server's ad is shown.
        ad = lambda im: near(Screen.pixel(im, 640, 356), (255, 204, 51), 40)
        shown = wait_for(screen, ad, 10)
        time.sleep(1)
        keep("w3-arcade.png")
        screen.click(640, 558 if shown else 454)  # Tumlet's Lab
        play_button = lambda im: near(Screen.pixel(im, 560, 628), (255, 200, 40), 60)
        box = lambda im: near(Screen.pixel(im, 640, 330), (240, 244, 250), 40)
        if not wait_for(screen, lambda im: play_button(im) or box(im), 60):
            raise SystemExit("no lab game")
        time.sleep(1.5)
        if box(screen.grab()):
            keep("w4-acceleration.png")
            screen.click(819, 621)  # OK
            time.sleep(1)
        screen.click(640, 628)  # Play
        time.sleep(3)
        for _ in range(6):
            swap = find_swap(board_of(screen, screen.grab()))
            if not swap:
                break
            for cell in swap:
                screen.click(*cell_xy(cell))
                time.sleep(0.15)
            time.sleep(0.8)
        screen.click(1228, 36)  # the HUD's close
        time.sleep(3)
        keep("w6-end-screen.png")
        screen.click(864, 640)  # Arcade
        time.sleep(3)
        keep("w7-arcade-after.png")
        screen.click(1147, 764)  # Log out
        time.sleep(2)
        keep("w8-log-out.png")
    finally:
        world.terminate()
        world.wait(10)


def main():
    if len(sys.argv) != 4:
        print(__doc__)
        return 2
    game, world_server, out = sys.argv[1:]
    os.makedirs(out, exist_ok=True)
    work = tempfile.mkdtemp(prefix="tumlet-shots-")
    number = next(n for n in range(90, 200) if not os.path.exists("/tmp/.X%d-lock" % n))
    display = ":%d" % number
    procs = []
    try:
        procs.append(subprocess.Popen(["Xvfb", display, "-screen", "0", "%dx%dx24" % (WIDTH, HEIGHT), "-nolisten", "tcp"],
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        screen = Screen(display, work)
        server = subprocess.Popen([world_server, "0", "tumlet:secret"], stdout=subprocess.PIPE, text=True)
        procs.append(server)
        url = server.stdout.readline().split()[-1]
        time.sleep(1)
        env = dict(screen.env, SDL_AUDIODRIVER="dummy", XDG_DATA_HOME=work)
        log = open(os.path.join(work, "game.log"), "w")
        procs.append(subprocess.Popen([game, "--api-url=%s/" % url], env=env, stdout=log, stderr=log))

        def keep(name):
            screen.grab(os.path.join(out, name))
            print("kept", name)

        play_button = lambda im: near(Screen.pixel(im, 560, 628), (255, 200, 40), 60)
        if not wait_for(screen, play_button, 60):
            raise SystemExit("no start menu (see %s/game.log)" % work)
        time.sleep(1.5)
        keep("1-start-menu.png")

        screen.click(640, 722)  # Instructions
        time.sleep(1.5)
        keep("2-instructions.png")
        screen.click(640, 730)  # Back To Main Menu
        if not wait_for(screen, play_button, 10):
            raise SystemExit("the instructions did not close")
        time.sleep(0.5)
        screen.click(640, 628)  # Play
        time.sleep(3)

        level_board = lambda im: near(Screen.pixel(im, 525, 700), (255, 224, 128), 30) and near(
            Screen.pixel(im, 200, 30), (255, 226, 139), 30)
        end_screen = lambda im: near(Screen.pixel(im, 250, 640), (65, 151, 232), 40) and near(
            Screen.pixel(im, 76, 300), (236, 189, 47), 40) and near(Screen.pixel(im, 1203, 300), (236, 189, 47), 40)
        # Level 1 is played until its board shows (or its count-down ends
        # the game); then the player stops and level 2's count-down runs out.
        kept_play, playing = False, True
        moves = 0
        end = time.time() + 240
        while time.time() < end:
            image = screen.grab()
            if end_screen(image):
                break
            if playing and level_board(image):
                time.sleep(1.5)
                keep("4-level-complete.png")
                screen.click(655, 712)  # NEXT LEVEL
                playing = False
                continue
            swap = find_swap(board_of(screen, image)) if playing else None
            if swap:
                for cell in swap:
                    screen.click(*cell_xy(cell))
                    time.sleep(0.15)
                moves += 1
                if moves == 4 and not kept_play:
                    time.sleep(0.6)
                    keep("3-play.png")
                    kept_play = True
            time.sleep((0.7 if swap else 0.3) if playing else 2)
        print("moves made:", moves)
        if not wait_for(screen, end_screen, 20, 1):
            raise SystemExit("no end screen")
        time.sleep(3)
        keep("5-end-screen.png")

        screen.click(870, 640)  # Send Zuzerodi
        time.sleep(1.5)
        screen.click(640, 265)  # the user name
        screen.type("tumlet")
        screen.click(640, 408)  # the password
        screen.type("secret")
        time.sleep(0.5)
        keep("6-log-in.png")
        screen.click(865, 712)  # Send
        time.sleep(3)
        keep("7-sent.png")

        procs[-1].terminate()
        procs[-1].wait(10)
        world_road(screen, game, url, env, work, keep)
    finally:
        for p in reversed(procs):
            p.terminate()
        for p in reversed(procs):
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()
    return 0


if __name__ == "__main__":
    sys.exit(main())
