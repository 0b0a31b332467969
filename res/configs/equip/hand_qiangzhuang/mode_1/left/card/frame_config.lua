local root = {
	endX = 199.00,
	endY = 14.00,
	endIdx = 2,
	fallingIdx = 2,
	frames = {
		{
			dir = "LEFT",
			state = 36,
			col = 1,
			posX = 177.61,
			posY = 9.35,
			scale = 1.00,
			rotation = -30.00
		},
		{
			dir = "LEFT",
			state = 36,
			col = 1,
			posX = 199.00,
			posY = 14.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "LEFT",
			state = 36,
			col = 1,
			posX = 199.00,
			posY = 14.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root