"""People and animals for every scene.

Everything stands with its feet at the origin and faces right; place and mirror it with `put`. At scale 1 a grown
person is 44 points tall, as on the map, and the animals match. Pass the scale here rather than to `put`, so that
the ink line keeps a good weight.

    from art.figures import animals, cast, poses, tools
    from art.figures.face import portrait
    from art.figures.rig import person

    put(person(cast.HUNTER, poses.GUARD, scale=2), x, y, flip=True)
    put(person(cast.PRIEST, poses.RAISE._replace(far_tool=tools.torch)), x, y)
    put(portrait(cast.ELDER, 'happy'), x, y)
    put(animals.giraffe(1.5), x, y)

cast: who (a `Look`; vary one with `_replace`). poses: doing what (a `Pose`). tools: what hands can hold.
"""
