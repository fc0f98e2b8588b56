{Token rules: tabs, LF-only lines, comments glued to points}
51:30:00N+0:10:00W	51:31:00n+0:09:00w
-1
51:32:00N+0:08:00W{glued comment}51:30:00N+0:10:00W
-10 1-1 word } -1
+ -1
51:31:00N+0:09:00W
51:32:00N+0:08:00W -1
