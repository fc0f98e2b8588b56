{Two points with unreadable latitudes}
1.2.3+-2 51:30:00N+0:10:00W 5..1+-2 -1
