51:30N+0:10W{comment straight after a point}51:31N+0:09W
-1
{unclosed comment 52:00N+1:00W
-1
