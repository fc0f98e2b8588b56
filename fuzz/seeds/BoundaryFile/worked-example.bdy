{Test boundary, two segments}
51:30:00N+0:10:00W 51:31:00N+0:09:00W
-1
51:32:00n+0:08:00w -1
