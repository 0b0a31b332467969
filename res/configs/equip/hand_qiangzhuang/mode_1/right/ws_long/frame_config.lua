local root = {
	plistName = "xianxi/ws_long_xianxi_right_1.plist",
	frames = {
		{
			frameName = "ws_long_xianxi_right_1_01.png",
			posX = 181.00,
			posY = 9.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_right_1_02.png",
			posX = 181.00,
			posY = 9.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_right_1_03.png",
			posX = 181.00,
			posY = 9.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_right_1_04.png",
			posX = 181.00,
			posY = 9.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_right_1_05.png",
			posX = 181.00,
			posY = 9.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_right_1_06.png",
			posX = 314.82,
			posY = 49.42,
			scale = 0.96,
			rotation = -8.00
		}
	}
}
return root