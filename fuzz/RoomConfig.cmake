set(lib quen_ball_world)
