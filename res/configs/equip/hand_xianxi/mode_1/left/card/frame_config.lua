local root = {
	endX = 192.00,
	endY = 0.00,
	endIdx = 2,
	fallingIdx = 2,
	frames = {
		{
			dir = "LEFT",
			state = 36,
			col = 1,
			posX = 166.24,
			posY = -5.60,
			scale = 1.00,
			rotation = -30.00
		},
		{
			dir = "LEFT",
			state = 36,
			col = 1,
			posX = 192.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "LEFT",
			state = 36,
			col = 1,
			posX = 192.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root