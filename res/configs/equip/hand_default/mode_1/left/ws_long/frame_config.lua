local root = {
	plistName = "default/ws_long_default_left_1.plist",
	frames = {
		{
			frameName = "ws_long_default_left_1_01.png",
			posX = -169.00,
			posY = 12.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_long_default_left_1_02.png",
			posX = -169.00,
			posY = 12.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_long_default_left_1_03.png",
			posX = -169.00,
			posY = 12.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root