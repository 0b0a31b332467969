local root = {
	plistName = "xianxi/jz_lanbs_xianxi_right_2.plist",
	frames = {
		{
			frameName = "jz_lanbs_xianxi_right_2_01.png",
			posX = -30.50,
			posY = -16.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_right_2_02.png",
			posX = -30.50,
			posY = -16.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_right_2_03.png",
			posX = -30.50,
			posY = -16.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_right_2_04.png",
			posX = -30.50,
			posY = -16.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_right_2_05.png",
			posX = -30.50,
			posY = -16.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_right_2_06.png",
			posX = -10.01,
			posY = -9.51,
			scale = 0.94,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_right_2_07.png",
			posX = 10.48,
			posY = -2.52,
			scale = 0.96,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_right_2_08.png",
			posX = 30.97,
			posY = 4.47,
			scale = 0.98,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_right_2_09.png",
			posX = 51.46,
			posY = 11.46,
			scale = 0.99,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_right_2_10.png",
			posX = -30.50,
			posY = -16.50,
			scale = 0.92,
			rotation = 0.00
		}
	}
}
return root